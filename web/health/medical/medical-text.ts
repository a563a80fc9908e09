// One line for a medical entry: a health check, a treatment, or a medical care reminder done.
import type { LogEvent } from '../../core/log/event';
import { asText } from '../../core/state/event-data';
import { isRoutineCare, MEDICAL_CATEGORIES, milestoneIndex } from './medical-words';

/** The entry's line, or "" when the event is not a medical entry. */
export function medicalText(ev: Pick<LogEvent, 'kind' | 'data'>): string {
  const d = ev.data;
  if (ev.kind === 'health') {
    const text = asText(d.text);
    return `Health check: ${asText(d.kind) || 'check'}` + (text ? ` - ${text}` : '');
  }
  if (ev.kind === 'treat') {
    const reason = asText(d.reason);
    const dose = asText(d.dose);
    return `Treatment: ${asText(d.product) || '?'}` + (reason ? ` (${reason})` : '') + (dose ? ` · ${dose}` : '');
  }
  if (ev.kind === 'task.done') {
    const milestone = milestoneIndex().get(asText(d.key).split('|')[0]!);
    if (milestone && MEDICAL_CATEGORIES.includes(milestone.category) && !isRoutineCare(milestone.title)) {
      return `Done: ${milestone.title}`;
    }
  }
  return '';
}
