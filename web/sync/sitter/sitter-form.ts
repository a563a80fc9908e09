// The sitter link form: its markup for a new or an existing link, and reading what was typed.
import { dIn } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { addDays, daysBetween, isDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { SitterLink, SitterPerms } from '../../core/state/types/devices';
import { SITTER_PERMS, SITTER_PERMS_DEFAULT } from './sitter-perms';

export const MAX_LINK_DAYS = 90;

/** What the form holds once read. */
export interface SitterFormRecord {
  name: string;
  from: string;
  to: string;
  pids: string[];
  perms: SitterPerms;
  phone: string;
  vet: string;
  vetPhone: string;
  note: string;
}

/** The form's raw values: dates already read from their fields ("" when not a date). */
export interface SitterFormValues extends SitterFormRecord {
  withPin?: boolean;
}

/** The first thing wrong with the form, or the record to save. */
export function readSitterForm(values: SitterFormValues): { error: string } | SitterFormRecord {
  const name = values.name.trim();
  if (!name) return { error: "Type the sitter's name" };
  if (!isDate(values.from) || !isDate(values.to)) return { error: 'Type the first and last day (MM/DD/YYYY)' };
  if (values.to < values.from) return { error: 'The last day is before the first day' };
  if (daysBetween(values.from, values.to) > MAX_LINK_DAYS) return { error: 'A sitter link can be up to 90 days' };
  return {
    name, from: values.from, to: values.to, pids: [...values.pids], perms: { ...values.perms },
    phone: values.phone.trim(), vet: values.vet.trim(), vetPhone: values.vetPhone.trim(), note: values.note.trim(),
  };
}

function box(attrs: string, checked: boolean, label: string, help = ''): string {
  return (
    `<label class="chk sitbox"><input type="checkbox" ${attrs}${checked ? ' checked' : ''}> <span>${esc(label)}` +
    (help ? `<br><span class="muted small">${esc(help)}</span>` : '') +
    `</span></label>`
  );
}

/** The form's markup; `link` is the link being edited, absent for a new one. */
export function sitterFormHtml(state: AppState, today: string, link?: SitterLink): string {
  const perms = link?.perms ?? SITTER_PERMS_DEFAULT;
  const people = [...state.people.values()].filter((p) => p.active);
  const farmPhone = typeof state.farm.phone === 'string' ? state.farm.phone : '';
  return (
    (link ? `<p class="muted">${esc('The link and PIN stay the same. Changes reach the sitter\'s phone when it next has signal.')}</p>` : '') +
    `<label>Sitter's name<input id="sitName" maxlength="120" placeholder="E.g. Jordan" value="${esc(link?.name ?? '')}"></label>` +
    `<div class="row2"><label>First day${dIn('sitFrom', link?.from ?? today)}</label>` +
    `<label>Last day${dIn('sitTo', link?.to ?? addDays(today, 3))}</label></div>` +
    (link ? '' : box('id="sitPin"', true, "Use a 4-number PIN (tell it to them in person or by phone - the link alone won't open)")) +
    `<fieldset class="sitset"><legend>Whose chores do they do?</legend>` +
    people.map((p) => box(`data-sit-pid="${esc(p.pid)}"`, link?.pids.includes(p.pid) ?? false, p.name)).join('') +
    `<p class="muted small">None ticked = every chore on the farm. Chores for nobody in particular are always in.</p></fieldset>` +
    `<fieldset class="sitset"><legend>What they see and can record</legend>` +
    SITTER_PERMS.map((row) => box(`data-sit-perm="${esc(row.key)}"`, perms[row.key], row.label, row.help)).join('') +
    `</fieldset>` +
    `<fieldset class="sitset"><legend>For them</legend>` +
    `<label>Your phone (they tap to call)<input id="sitPhone" type="tel" maxlength="120" value="${esc(link ? link.phone || farmPhone : farmPhone)}"></label>` +
    `<label>Vet<input id="sitVet" maxlength="120" placeholder="Name / clinic" value="${esc(link?.vet ?? '')}"></label>` +
    `<label>Vet phone<input id="sitVetPhone" type="tel" maxlength="120" value="${esc(link?.vetPhone ?? '')}"></label>` +
    `<label>Note for the sitter<textarea id="sitNote" maxlength="2000" rows="3" placeholder="Gate codes, where the feed is, who to call first...">${esc(link?.note ?? '')}</textarea></label>` +
    `</fieldset>`
  );
}
