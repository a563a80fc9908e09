// The History card: one line per event about the animal, newest date first, with fix buttons.
import { isDate, localDateOf, shortDate } from '../../core/dates';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { esc } from '../../core/kit/escape';
import { firstRowsPage, wireRowPages } from '../../core/kit/paged-rows';
import type { LogEvent } from '../../core/log/event';
import { formatWeight } from '../../core/queries/weight-units';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { asText, idOf, isRecord, readNumber } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { sentenceCase, speciesPack, statusLabel } from '../species';
import { CONTACT_ROLES } from './contact-roles';
import { historyEvents } from './history-index';

export interface HistoryLine {
  date: string;
  text: string;
  /** The event the line came from (its fix buttons). */
  id: string;
}

const blanks = (code: unknown): string => asText(code).replace(/_/g, ' ');

const TASK_IDS: Readonly<Record<string, string>> = {
  overdue: 'Overdue check', treat_out: 'Treatment taken out', pasture: 'Pasture move',
};

function nameOf(state: AppState, uid: string | null): string {
  const unit = uid === null ? undefined : state.units.get(uid);
  return unit ? unitName(unit) : 'an unknown / Outside male';
}

function editLine(d: LogEvent['data']): string {
  const fields = isRecord(d.fields) ? Object.keys(d.fields) : [];
  if (fields.length === 1 && fields[0] === 'location') {
    const to = asText((d.fields as Record<string, unknown>).location).trim();
    return `📍 Moved to ${to || '(no location)'}`;
  }
  return `Edited: ${fields.join(', ')}`;
}

function callLine(state: AppState, d: LogEvent['data']): string | null {
  const call = state.calls.get(asText(d.id));
  if (!call || call.note?.made === false) return null;
  let text = `📞 Called ${call.name || CONTACT_ROLES[call.role] || call.number}`;
  const note = call.note;
  if (!note) return `${text} - why not logged yet`;
  if (note.discarded) return `${text} - no reason given`;
  if (note.why) text += ` - ${note.why}`;
  if (note.text) text += `: ${note.text}`;
  if (note.appt) text += ` (Appointment ${shortDate(note.appt)}${note.apptTime ? ` ${note.apptTime}` : ''})`;
  return text;
}

function healthLine(d: LogEvent['data']): string {
  const photos = Array.isArray(d.photos) ? d.photos.length : 0;
  return `Health: ${sentenceCase(asText(d.kind)) || 'Check'}` + (asText(d.text) ? ` - ${asText(d.text)}` : '') +
    (photos > 0 ? ` (${photos} picture${photos === 1 ? '' : 's'})` : '');
}

function datedLine(d: LogEvent['data']): string {
  if (d.type === 'candle') {
    const out = isRecord(d.d) ? readNumber(d.d.removed) ?? 0 : 0;
    return 'Candled' + (out > 0 ? ` - ${out} taken out` : '');
  }
  return sentenceCase(blanks(d.type));
}

function taskLine(unit: Unit, key: string): string {
  const id = key.split('|')[0] ?? '';
  const title = TASK_IDS[id] ?? speciesPack(unit.species)?.milestones.find((m) => m.id === id)?.title ?? id;
  return `✓ ${title}`;
}

function countLine(d: LogEvent['data']): string {
  const delta = readNumber(d.delta) ?? 0;
  const reason = blanks(d.reason);
  return `Head count ${delta > 0 ? '+' : ''}${delta}` + (reason ? ` (${reason})` : '');
}

/** The breeding's line for one of its two parents, at its current date; null once it is gone. */
function breedingLine(state: AppState, unit: Unit, ev: LogEvent): { date: string; text: string } | null {
  const bid = idOf(ev.data.bid);
  const b = bid === null ? undefined : state.breedings.get(bid);
  if (!b) return null;
  const corrected = b.date !== asText(ev.data.date) || (b.sire ?? null) !== (idOf(ev.data.sire) ?? null);
  const text = b.dam === unit.uid ? `Bred to ${nameOf(state, b.sire)}` : `Bred ${unitName(state.units.get(b.dam))}`;
  return { date: b.date, text: text + (corrected ? ' (corrected)' : '') };
}

function birthLine(state: AppState, unit: Unit, ev: LogEvent): { date: string; text: string } | null {
  const birthId = idOf(ev.data.birthId);
  const b = birthId === null ? undefined : state.births.get(birthId);
  if (!b) return null;
  let text: string;
  if (b.dam === unit.uid) {
    const verb = speciesPack(unit.species)?.words.birth_verb;
    text = `${verb ? sentenceCase(verb) : 'Gave birth'}: ${b.alive} alive, ${b.dead} dead`;
  } else if (b.sire === unit.uid) {
    text = `Sired a litter (${unitName(state.units.get(b.dam))}): ${b.alive} alive`;
  } else {
    text = 'Born';
  }
  return { date: b.date, text: text + (b.fixed ? ' (corrected)' : '') };
}

/** The line one event gives the animal, or null (always null for a kind not in HISTORY_KINDS). */
export function lineOf(state: AppState, unit: Unit, ev: LogEvent): string | null {
  const d = ev.data;
  const own = d.uid === unit.uid;
  switch (ev.kind) {
    case 'unit.add': return own ? 'Added to Barnlow' : null;
    case 'unit.edit': return own ? editLine(d) : null;
    case 'unit.status': {
      if (!own) return null;
      const reason = blanks(d.reason);
      return `Status: ${statusLabel(asText(d.status))}` + (reason ? ` (${reason})` : '');
    }
    case 'unit.photo': return 'New picture';
    case 'breed.miss': return 'Breeding marked missed';
    case 'weight': return own ? `Weighed ${formatWeight(readNumber(d.kg) ?? 0, state.farm.units)}` : null;
    case 'note': return own ? `Note: ${asText(d.text)}` : null;
    case 'health': return healthLine(d);
    case 'treat': return `Treated: ${asText(d.product)}` + (asText(d.reason) ? ` (${asText(d.reason)})` : '');
    case 'eggs': return `${readNumber(d.count) ?? 0} eggs collected`;
    case 'inspect': return 'Inspection';
    case 'mite': return `Mite check: ${readNumber(d.mites) ?? 0} in ${readNumber(d.sampled) ?? 300}`;
    case 'dated': return datedLine(d);
    case 'hatch': return own ? `Hatched: ${readNumber(d.hatched) ?? 0}` : 'Hatched';
    case 'task.done': return taskLine(unit, asText(d.key));
    case 'call.out': return own ? callLine(state, d) : null;
    case 'batch.proc': {
      if (!own) return null;
      const at = d.where === 'processor' ? (asText(d.who) ? ` at ${asText(d.who)}` : '') : ' on the farm';
      return `🔪 Processed ${readNumber(d.birds) ?? 0} birds${at}`;
    }
    case 'group.count': return own ? countLine(d) : null;
    default: return null;
  }
}

const eventDate = (ev: LogEvent): string => (isDate(ev.data.date) ? ev.data.date : localDateOf(ev.at));

/** The animal's History lines, newest date first (of one date, the later entry first). */
export function historyLines(state: AppState, unit: Unit): HistoryLine[] {
  const lines: HistoryLine[] = [];
  const seen = new Set<string>();
  for (const ev of historyEvents(state).get(unit.uid) ?? []) {
    if (ev.kind === 'breed' || ev.kind === 'birth') {
      const key = `${ev.kind}:${asText(ev.kind === 'breed' ? ev.data.bid : ev.data.birthId)}`;
      if (seen.has(key)) continue;
      seen.add(key);
      const line = ev.kind === 'breed' ? breedingLine(state, unit, ev) : birthLine(state, unit, ev);
      if (line) lines.push({ ...line, id: ev.id });
      continue;
    }
    const text = lineOf(state, unit, ev);
    if (text !== null) lines.push({ date: eventDate(ev), text, id: ev.id });
  }
  lines.reverse();
  return lines.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

function lineMarkup(state: AppState, l: HistoryLine, today: string): string {
  return `<li><span class="tdate">${esc(isDate(l.date) ? shortDate(l.date, today) : l.date)}</span> ` +
    `<span class="ttext">${esc(l.text)}</span>${fixButtons(l.id, state)}</li>`;
}

const HISTORY_LIST = 'history';

/** The History card's list as markup: a flock's years of eggs run to thousands of lines, drawn a page at a time. */
export function animalHistory(state: AppState, unit: Unit, today: string): string {
  const lines = historyLines(state, unit);
  if (lines.length === 0) return '<p class="muted">Nothing yet.</p>';
  return firstRowsPage(HISTORY_LIST, lines.length, (i) => lineMarkup(state, lines[i]!, today), undefined,
    (rows) => `<ul class="timeline">${rows}</ul>`);
}

/** Wires the History card's "show more": the further lines of this state, made and wired (`wire`) when asked for. */
export function wireHistoryPages(root: ParentNode, state: AppState, unit: Unit, today: string, wire: (holder: HTMLElement) => void): void {
  wireRowPages(root, {
    list: HISTORY_LIST,
    wrapped: true,
    rows: () => {
      const lines = historyLines(state, unit);
      return { total: lines.length, row: (i) => lineMarkup(state, lines[i]!, today) };
    },
    wire,
  });
}
