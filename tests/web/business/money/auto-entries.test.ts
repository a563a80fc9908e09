import { describe, expect, test } from 'vitest';
import { saleEvent, saleFieldsHtml, treatmentCostEvent } from '../../../../web/animals/money/auto-entries';
import { pricePaid, pricePaidEvent } from '../../../../web/animals/money/price-paid';
import { money, stateOf } from './support';

const goat = { uid: 'g1', owner: 'k1' };

describe('automatic money entries', () => {
  test.each([
    ['$1,250.00', 1250], ['12.345', 12.35], ['0', null], ['', null], ['abc', null], ['0.004', null],
  ])('treatment cost %j', (cost, amount) => {
    const ev = treatmentCostEvent(goat, 't9', '2026-04-01', cost, 'Pinkeye');
    if (amount === null) expect(ev).toBeNull();
    else expect(ev).toEqual({ kind: 'money.set', data: {
      mid: 'treat-t9', pid: 'k1', date: '2026-04-01', kind: 'expense', category: 'vet / medicine', amount, uid: 'g1', note: 'Pinkeye', src: 'treat',
    } });
  });

  test.each([
    ['', 'Smith', null, ''], ['0', 'Smith', null, ''], ['250', 'Smith', 250, 'Buyer: Smith'], ['250', '', 250, ''],
    ['$1,000.005', ' Jo ', 1000.01, 'Buyer: Jo - Sold at fair'],
  ])('sale for %j to %j', (price, buyer, amount, note) => {
    const ev = saleEvent(goat, '2026-05-01', price, buyer, amount === 1000.01 ? 'Sold at fair' : '', 'm1');
    if (amount === null) expect(ev).toBeNull();
    else expect(ev!.data).toMatchObject({ mid: 'm1', kind: 'income', category: 'animal sale', amount, note, src: 'sale', pid: 'k1', uid: 'g1' });
  });

  test('price paid: clearing removes, the same price writes nothing, a new one replaces', () => {
    const state = stateOf(money('buy-g1', { amount: 100, category: 'animal purchase', uid: 'g1' }));
    expect(pricePaid(state, 'g1')).toBe(100);
    expect(pricePaidEvent(state, goat, ' ', '2026-01-01')).toEqual({ kind: 'money.set', data: { mid: 'buy-g1', removed: true } });
    expect(pricePaidEvent(state, goat, '$100.00', '2026-01-01')).toBeNull();
    expect(pricePaidEvent(state, goat, '120.5', '2026-01-01')!.data).toMatchObject({ mid: 'buy-g1', amount: 120.5, date: '2026-01-01' });
    expect(pricePaidEvent(stateOf(), goat, '', '2026-01-01')).toBeNull();
  });

  test('sale fields', () => {
    expect(saleFieldsHtml({ kind: 'group' })).toContain('placeholder="All of them"');
    expect(saleFieldsHtml({ kind: 'animal' })).not.toContain('placeholder');
  });
});
