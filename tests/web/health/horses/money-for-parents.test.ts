import { expect, test } from 'vitest';
import { horseSection } from '../../../../web/health/horses/horse-section';
import { horsePapersSection } from '../../../../web/health/horses/papers-section';
import { yearEndMarkup } from '../../../../web/business/year-end/year-end-page';
import { boarding, charge, farm, horse, payment, rec } from './horse-farms';

// Costs, boarding amounts and the year-end records are drawn on parent devices only.
const state = farm(
  horse('h', { name: 'Dusty' }),
  boarding('h', { rate: 300, per: 'month', start: '2026-03-01' }),
  charge('h', 'c1', '2026-03-05', 45),
  payment('h', 'p1', '2026-03-06', 100),
  rec('money.set', { mid: 'fv', date: '2026-03-02', kind: 'expense', category: 'vet / medicine', amount: 85, uid: 'h', src: 'farrier' }),
  rec('dated', { uid: 'h', date: '2026-03-02', type: 'farrier', d: { vid: 'v1', who: 'Sam', work: 'Trim', mid: 'fv' } }),
);
const unit = state.units.get('h')!;
const today = '2026-03-20';

test.each([
  ['boarding', (parent: boolean) => horseSection(state, unit, { parent, today })],
  ['the farrier visits', (parent: boolean) => horsePapersSection(state, unit, { parent, today })],
  ['the year-end records', (parent: boolean) => yearEndMarkup(state, '2026', parent, today)],
])('%s show dollars on a parent device and none on another', (_what, markup) => {
  expect(markup(true)).toMatch(/\$\d/);
  expect(markup(false)).not.toMatch(/\$\d/);
});
