// Eggs set in an incubator or under a broody hen, with the candling, lockdown and hatch dates.
import { addDays, localToday, shortDate } from '../../../core/dates';
import { $, esc, modal, stepper, toast, val, wireSteppers } from '../../../core/kit';
import { isActive, unitName } from '../../../core/queries/units';
import { unitAdd } from '../../../core/records/animals/unit-records';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents, appState, newId } from '../../../core/store/records';
import { incubationFor, speciesPack } from '../../../animals';
import { readPastDate } from '../../../core/kit/date-fields';
import { eggKindLabel, eggKindSelect } from '../../../animals';
import { wholeTyped } from '../entry-reads';
import { dateField, refuse, selectField, textField } from './fields';

/** The candling, lockdown and hatch dates of eggs of the kind set on the date; "" without either. */
export function setEggsPreview(species: string, kind: string, date: string, today: string): string {
  const pack = speciesPack(species);
  const inc = pack ? incubationFor(pack, kind) : null;
  if (!inc || !date) return '';
  const on = (day: number): string => shortDate(addDays(date, day), today);
  const candles = inc.candles.length
    ? 'Candle: ' + inc.candles.map((d) => `day ${d} (${on(d)})`).join(', ')
    : 'No candling for these (Dark shells).';
  const lines = [candles];
  if (inc.lockdown) lines.push(`Lockdown day ${inc.lockdown}: ${on(inc.lockdown)}`);
  lines.push(`Hatch day ${inc.days}: ${on(inc.days)}`);
  return lines.map((l) => `<div>${esc(l)}</div>`).join('') + (inc.note ? `<p class="muted">${esc(inc.note)}</p>` : '');
}

/** The units the eggs may come from: active birds and flocks of the species. */
export function eggSources(state: AppState, species: string): Unit[] {
  return [...state.units.values()].filter((u) => u.species === species && u.kind !== 'eggs' && isActive(u));
}

export function setEggsBody(state: AppState, species: string, parent: Unit | null, today: string): string {
  const poultry = species === 'poultry';
  const kind = poultry ? (parent?.subtype || 'chicken') : species;
  const from: Array<[string, string]> = [['', '- Bought / Other -'], ...eggSources(state, species).map((u): [string, string] => [u.uid, unitName(u)])];
  return (poultry ? `<label for="fSub">Kind of eggs</label>${eggKindSelect(kind, 'fSub')}` : '') +
    dateField('Set on', today) + stepper('fCount', 12, 'How many eggs') +
    textField('fName', 'Name', 'E.g. Incubator 1 - Marans') +
    selectField('fFrom', 'From', from, parent?.uid ?? '') +
    textField('fWhere', 'Where', 'Incubator / Broody hen') +
    `<div id="fPrev" class="preview">${setEggsPreview(species, kind, today, today)}</div>`;
}

export function setEggsForm(species: string, parent: Unit | null, done: (uid: string) => void): HTMLElement {
  const today = localToday();
  const kindOf = (root: ParentNode): string => (species === 'poultry' ? val(root, '#fSub') || 'chicken' : species);
  const box = modal('Set eggs', setEggsBody(appState, species, parent, today), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const count = wholeTyped(val(root, '#fCount'));
    if (count === null || count <= 0) return refuse('How many eggs?');
    const kind = kindOf(root);
    const uid = newId();
    await appendEvents(unitAdd({
      uid, kind: 'eggs', species, subtype: kind, name: val(root, '#fName') || `${eggKindLabel(kind)} eggs ${shortDate(date, today)}`,
      birth: date, count, source: val(root, '#fFrom') || null, location: val(root, '#fWhere'),
    }));
    toast(`${count} eggs set`);
    done(uid);
    return true;
  });
  const preview = (): void => {
    const out = $('#fPrev', box);
    if (out) out.innerHTML = setEggsPreview(species, kindOf(box), val(box, '#fDate'), today);
  };
  for (const id of ['#fDate', '#fSub']) {
    $(id, box)?.addEventListener('change', preview);
    $(id, box)?.addEventListener('input', preview);
  }
  wireSteppers(box);
  return box;
}
