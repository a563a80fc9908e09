// Hours of an activity as typed: a comma is a decimal point, empty is 0; negative or unreadable is refused.

/** The hours, or null when they can't be used. */
export function readHours(typed: string): number | null {
  const text = typed.trim().replace(',', '.');
  if (text === '') return 0;
  if (!/^\d*\.?\d+$|^\d+\.$/.test(text)) return null;
  const hours = Number(text);
  return Number.isFinite(hours) && hours >= 0 ? hours : null;
}

export const HOURS_MESSAGE = 'Type the hours like 1.5.';

/** The activity fields a form's answers give: the level for leadership, the code for service. */
export function levelAndCode(category: string, typed: string): { level: string; code: string } {
  return { level: category === 'leadership' ? typed : '', code: category === 'service' ? typed : '' };
}
