// The categories of an activity-log entry, in the order the activity form lists them.

export interface ActivityCategory {
  code: string;
  label: string;
}

export const ACTIVITY_CATEGORIES: readonly ActivityCategory[] = [
  { code: 'project', label: 'Project / SAE work' },
  { code: 'leadership', label: 'Leadership' },
  { code: 'service', label: 'Community service' },
  { code: 'competition', label: 'Show / Contest / Competition' },
  { code: 'meeting', label: 'Club / Chapter meeting' },
  { code: 'event', label: 'Event / Camp / Workshop' },
  { code: 'award', label: 'Award / Recognition' },
  { code: 'other', label: 'Other project' },
  { code: 'outside', label: 'Activity outside 4-H / FFA' },
  { code: 'career', label: 'College / Career' },
  { code: 'lesson', label: 'Animal science lesson' },
  { code: 'skill', label: 'New skill learned' },
  { code: 'presentation', label: 'Oral presentation / Demonstration' },
  { code: 'service_out', label: 'Community service (Not 4-H)' },
  { code: 'promotion', label: '4-H promotion' },
];

const LABELS: ReadonlyMap<string, string> = new Map(ACTIVITY_CATEGORIES.map((c) => [c.code, c.label]));

/** The label of a category code, or the code itself when the table has none. */
export function activityLabel(code: string): string {
  return LABELS.get(code) ?? code;
}
