// "Log an activity": a youth's hours for the record book, from the kids' home or the record book.
import { refuse } from '../../core/kit/refusal';
import { localToday } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { dIn, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { ask, closeModalRender, modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { activitySet } from '../../core/records/people/youth-records';
import { notRemoved, unitName } from '../../core/queries/units';
import type { Activity } from '../../core/state/types/people';
import { appendEvents, appState, newId } from '../../core/store/records';
import { ACTIVITY_CATEGORIES } from '../../youth';
import { HOURS_MESSAGE, levelAndCode, readHours } from './activity-hours';

const DIMMED_UNLESS = new Set(['service', 'leadership']);

function formHtml(person: string | null, entry: Activity | null): string {
  const state = appState;
  const showWho = !person || entry !== null;
  const pid = entry?.pid ?? person ?? '';
  const people = [...state.people.values()].filter((p) => p.active);
  const category = entry?.category ?? 'project';
  const units = [...state.units.values()].filter((u) => notRemoved(u) && (u.status ?? 'active') === 'active');
  const typed = entry ? (entry.category === 'leadership' ? entry.level : entry.code) : '';
  return (showWho ? `<label>Who <select id="aWho">${people.map((p) => `<option value="${esc(p.pid)}"${p.pid === pid ? ' selected' : ''}>${esc(p.name)}</option>`).join('')}</select></label>` : '') +
    `<label>Date ${dIn('aDate', entry?.date ?? localToday())}</label>` +
    `<label>Hours <input id="aHours" type="text" inputmode="decimal" value="${esc(entry ? String(entry.hours) : '1')}"></label>` +
    `<label>What kind <select id="aKind">${ACTIVITY_CATEGORIES.map((c) => `<option value="${esc(c.code)}"${c.code === category ? ' selected' : ''}>${esc(c.label)}</option>`).join('')}</select></label>` +
    `<label>What I did <textarea id="aText" placeholder="E.g. Weighed my pig and changed the feed; Helped at the county food bank">${esc(entry?.text ?? '')}</textarea></label>` +
    `<label>Animal (Optional) <select id="aUnit"><option value="">-</option>${units.map((u) => `<option value="${esc(u.uid)}"${u.uid === entry?.uid ? ' selected' : ''}>${esc(unitName(u))}</option>`).join('')}</select></label>` +
    `<div class="aservice"><label>Group served (Service) <input id="aGroup" type="text" placeholder="Who it helped" value="${esc(entry?.group ?? '')}"></label>` +
    `<label>Level / Code (Texas: Cl Co D S N I · Y P M) <input id="aCode" type="text" value="${esc(typed)}"></label></div>` +
    (entry ? '<p><button type="button" class="btn ghost" id="aRemove">Remove this entry</button></p>' : '');
}

function dim(box: HTMLElement): void {
  const kind = $<HTMLSelectElement>('#aKind', box)?.value ?? '';
  const part = $<HTMLElement>('.aservice', box);
  if (part) part.style.opacity = DIMMED_UNLESS.has(kind) ? '1' : '0.5';
}

export function activityForm(person: string | null, entry: Activity | null = null): void {
  const box = modal(entry ? 'Edit log entry' : 'Log an activity', formHtml(person, entry), async (root) => {
    const date = val(root, '#aDate');
    if (!date) {
      return refuse(root, 'Type the date like 10/25/2026.', '#aDate');
    }
    const pid = $<HTMLSelectElement>('#aWho', root)?.value || entry?.pid || person || '';
    if (!pid) {
      return refuse(root, 'Add the member in Settings > People first.', '#aWho');
    }
    const hours = readHours($<HTMLInputElement>('#aHours', root)?.value ?? '');
    if (hours === null) {
      return refuse(root, HOURS_MESSAGE, '#aHours');
    }
    const category = $<HTMLSelectElement>('#aKind', root)?.value || 'project';
    await appendEvents(activitySet({
      aid: entry?.aid ?? newId(), pid, date, hours, category,
      text: $<HTMLTextAreaElement>('#aText', root)?.value.trim() ?? '',
      uid: $<HTMLSelectElement>('#aUnit', root)?.value || null,
      group: $<HTMLInputElement>('#aGroup', root)?.value.trim() ?? '',
      ...levelAndCode(category, $<HTMLInputElement>('#aCode', root)?.value.trim() ?? ''),
    }));
    toast('Logged');
    return true;
  });
  dim(box);
  $('#aKind', box)?.addEventListener('change', () => dim(box));
  $('#aRemove', box)?.addEventListener('click', async () => {
    if (!entry || !(await ask('Remove?', 'Remove this log entry?', 'Remove'))) return;
    await appendEvents(activitySet({ aid: entry.aid, removed: true }));
    closeModalRender();
  });
}
