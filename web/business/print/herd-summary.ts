// The summary list: one table per species of the printed animals.
import { ageText } from '../../core/dates';
import { breedText, defaultUnitName, weightsOf } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { activeWithdrawals } from '../../health';
import { treatmentsOf } from '../../health';
import { lazyTable, type PrintDoc, type PrintSection } from './print-doc';
import { printDate, sexWord, speciesText, statusText, weightText } from './shown-values';

const COLS = ['Name', 'Tag', 'Sex', 'Breed', 'Age', 'Location', 'Last weight', 'Last treatment', 'Holds'];
const WIDTHS = [14, 8, 7, 13, 8, 12, 11, 16, 11];

function row(state: AppState, u: Unit, today: string): string[] {
  const name = (u.name || defaultUnitName(u)) + (u.kind === 'group' ? ` (${u.count})` : '') +
    (u.status !== 'active' ? ` - ${statusText(u)}` : '');
  const weights = weightsOf(state, u.uid);
  const last = weights[weights.length - 1];
  let newest = null;
  for (const t of treatmentsOf(state, u.uid)) if (!newest || asText(t.date) > asText(newest.date)) newest = t;
  const holds = activeWithdrawals(state, u.uid, today).map((h) => `${h.kind} until ${printDate(h.until)}`).join(', ');
  return [
    name, u.tag, sexWord(u.sex), breedText(u), u.birth ? ageText(u.birth, today) : '',
    u.location,
    last ? `${weightText(last.kg, state.farm.units === 'metric')} (${printDate(last.date)})` : '',
    newest ? `${asText(newest.product)} ${printDate(asText(newest.date))}` : '',
    holds,
  ];
}

export function herdSummary(state: AppState, units: readonly Unit[], today: string, title: string): PrintDoc {
  const bySpecies = new Map<string, Unit[]>();
  for (const u of units) {
    const list = bySpecies.get(u.species);
    if (list) list.push(u);
    else bySpecies.set(u.species, [u]);
  }
  const sections: PrintSection[] = [...bySpecies].map(([species, list]) => ({
    id: species,
    title: `${speciesText(species)} (${list.length})`,
    // Rows are made as they are shown (a page at a time) or printed (all of them).
    table: lazyTable(COLS, WIDTHS, list.length, (i) => row(state, list[i]!, today)),
    empty: '',
  }));
  const n = units.length;
  return { title, sub: [`${n} ${n === 1 ? 'entry' : 'entries'} · as of ${printDate(today)}`], sections };
}
