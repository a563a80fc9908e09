// The certificate reminders: a child's own line on the kids' home, and the parents' line in "Needs attention".
import { shortDate } from '../core/dates';
import { esc } from '../core/kit/escape';
import type { AppState } from '../core/state/app-state';
import { yqcaStatus, type YqcaState } from './yqca';

function whenText(status: YqcaState, today: string, missing: string): string {
  if (status.state === 'missing' || !status.until) return missing;
  return `${status.state === 'expired' ? 'ran out' : 'runs out'} ${shortDate(status.until, today)}`;
}

/** The child's reminder, or "" when the certificate is in date or not needed. */
export function kidYqcaLine(state: AppState, person: string | null, today: string): string {
  const status = person ? yqcaStatus(state, person, today) : null;
  if (!status) return '';
  return `<p class="warnline">🎓 <b>YQCA certificate</b>${esc(` - ${whenText(status, today, 'ask a parent to put in the date you got it')}. Fairs want it every year for market animals.`)}</p>`;
}

/** Every person with a certificate to see to, for a parent; "" when none. */
export function yqcaLine(state: AppState, today: string, parent: boolean): string {
  if (!parent) return '';
  const people: string[] = [];
  for (const person of state.people.values()) {
    const status = yqcaStatus(state, person.pid, today);
    if (status) people.push(`${person.name}: ${whenText(status, today, 'no date recorded')}`);
  }
  if (people.length === 0) return '';
  return `<p class="warnline">🎓 <b>YQCA certificate</b> ${esc(people.join(' · '))}. ${esc('Yearly for market animals - check your county\'s deadline.')} ` +
    '<a href="#/settings/people">Add the date</a></p>';
}
