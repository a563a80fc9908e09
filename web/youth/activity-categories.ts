// The kinds of activity a youth logs in the record book.
export interface ActivityCategory {
  code: string;
  label: string;
}

export const ACTIVITY_CATEGORIES: readonly ActivityCategory[] = [
  { code: 'project', label: 'Project work' },
  { code: 'leadership', label: 'Leadership' },
  { code: 'service', label: 'Community service' },
  { code: 'competition', label: 'Competition / show' },
  { code: 'meeting', label: 'Meeting' },
  { code: 'event', label: 'Event' },
  { code: 'award', label: 'Award' },
  { code: 'other', label: 'Other' },
  { code: 'outside', label: 'Outside activity' },
  { code: 'career', label: 'Career exploration' },
  { code: 'lesson', label: 'Lesson / class' },
  { code: 'skill', label: 'Skill learned' },
  { code: 'presentation', label: 'Presentation / demonstration' },
  { code: 'service_out', label: 'Service outside the club' },
  { code: 'promotion', label: 'Promotion' },
];
