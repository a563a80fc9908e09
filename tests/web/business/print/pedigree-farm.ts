// An animal with six generations of ancestors entered, some places left unknown.
import type { LogEvent } from '../../../../web/core/log/event';
import type { AppState } from '../../../../web/core/state/app-state';
import { series, stateOf } from '../../core/records/support/fixture';
import { LONG_WORD } from './print-farm';

/** Places left unknown (with everything above them). */
export const MISSING = ['SD', 'DSS', 'DDSD', 'SSSSS'];

const uidOf = (path: string): string => `a-${path || 'root'}`;

export function pedigreeEvents(gens = 6): LogEvent[] {
  const items: [string, Record<string, unknown>][] = [
    ['device.set', { dev: 'pc', kind: 'pc' }],
    ['farm.set', { name: 'Hill & Dale', pedName: 'Hill Top Rabbitry', namePrefix: 'Hill Top', address: 'Box 1\nDale, VT', phone: '555-0100', units: 'imperial' }],
  ];
  const walk = (path: string): void => {
    const name = path === '' ? 'Zoë “Belle” <Queen> & Co' : path === 'DD' ? LONG_WORD : `Rabbit ${path}`;
    const sex = path.endsWith('S') ? 'M' : 'F';
    items.push(['unit.add', { uid: uidOf(path), kind: 'animal', species: 'rabbit', name, tag: `T-${path || '0'}`, sex, breed: 'Rex', status: path === '' ? 'active' : 'reference' }]);
    if (path.length >= gens) return;
    for (const side of ['S', 'D']) {
      const next = path + side;
      if (MISSING.includes(next)) continue;
      walk(next);
      items.push(['unit.edit', { uid: uidOf(path), fields: { [side === 'S' ? 'sire' : 'dam']: uidOf(next) } }]);
    }
  };
  walk('');
  return series('pc', '2026-05-01T10:00:00.000Z', ...items);
}

export const PEDIGREE_ROOT = uidOf('');

export function pedigreeState(gens = 6): AppState {
  return stateOf(...pedigreeEvents(gens));
}
