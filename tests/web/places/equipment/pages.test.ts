import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { cutText } from '../../../../web/core/state/event-data';
import { equipmentDueLine } from '../../../../web/places/equipment/due-line';
import { equipmentMarkup } from '../../../../web/places/equipment/equipment-page';
import { jobStates } from '../../../../web/places/equipment/job-states';
import { jobDueText } from '../../../../web/places/equipment/job-text';
import { machineFiles } from '../../../../web/places/equipment/machine-files';
import { machineList, parseAmount } from '../../../../web/places/equipment/units';
import { HOSTILE } from '../../../support/hostile';
import { after, ev, stateOf } from '../../core/records/support/replay';

const TODAY = '2026-06-30';
let minute = 0;
const at = (): string => after(++minute);
const pc = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', at());

const metricTruck = (): LogEvent[] => [
  pc('farm.set', { units: 'metric' }),
  pc('equip.set', { eid: 't', name: 'Farm truck', kind: 'truck', meter: 'miles', date: '2026-01-01' }),
  pc('equip.job', { eid: 't', jid: 'oil', title: 'Oil change', every: 8000, days: 365 }),
  pc('equip.done', { eid: 't', jid: 'oil', date: '2026-01-01', meter: 10000 }),
  pc('equip.fuel', { eid: 't', fid: 'f1', amount: 40, meter: 10000, date: '2026-02-01', cost: 60 }),
  pc('equip.fuel', { eid: 't', fid: 'f2', amount: 50, meter: 10600, date: '2026-03-01', cost: 75.5 }),
];

describe('units on a metric farm', () => {
  test('a truck reads km in its job text, km per L for its fuel and litres in its file; numbers as typed', () => {
    const state = stateOf(...metricTruck());
    const [job] = jobStates(state.equip.get('t')!, TODAY);
    expect(jobDueText(state, job!, TODAY)).toBe('10000 of 18000 km · by Jan 1, 2027');
    const page = equipmentMarkup(state, 't', true, TODAY);
    expect(page).toContain('12 km per L');
    expect(page).toContain('10600 km');
    const fuel = machineFiles(state, 2026)['fuel.csv']!;
    expect(fuel.split(/\r?\n/)[0]).toBe('date,machine,litres,reading,cost');
    expect(fuel).toContain('2026-03-01,Farm truck,50,10600,75.50');
  });
});

describe('who sees what', () => {
  const farm = () => stateOf(...metricTruck(), pc('equip.repair', { eid: 't', rid: 'r1', date: '2026-04-01', what: 'Belt', cost: 35, mid: 'm1' }),
    pc('money.set', { mid: 'm1', kind: 'expense', category: 'repairs', amount: 35, date: '2026-04-01', equip: 't' }));

  test('a parent editor sees costs, Edit and the print link; another device none of them', () => {
    const state = farm();
    const parentPage = equipmentMarkup(state, 't', true, TODAY);
    const childPage = equipmentMarkup(state, 't', false, TODAY);
    expect(parentPage).toContain('$35.00');
    expect(parentPage).toContain('data-eq="edit"');
    // The wording names the Money category the costs really go in.
    expect(parentPage).toContain('Costs go in Money under Fencing / Buildings / Repairs');
    for (const text of ['$35.00', '$60.00', 'data-eq="edit"', 'data-eq="cost"', 'this year', 'Other costs', 'data-eq="unfuel"']) expect(childPage).not.toContain(text);
    expect(equipmentMarkup(state, undefined, true, TODAY)).toContain('🖨 Machine list');
    expect(equipmentMarkup(state, undefined, false, TODAY)).not.toContain('🖨 Machine list');
    expect(equipmentMarkup(state, 'print', false, TODAY)).toContain("A parent's phone or PC prints the machine list.");
  });

  test('the details card shows the price as money, to the cent with thousands commas', () => {
    const state = stateOf(pc('equip.set', { eid: 'tr', name: 'Tractor', kind: 'tractor', price: 18500.5 }));
    expect(equipmentMarkup(state, 'tr', true, TODAY)).toContain('<tr><th>Price</th><td>$18,500.50</td></tr>');
  });

  test('fuel card: trailers show none until a fill-up; an unknown machine says so', () => {
    const state = stateOf(pc('equip.set', { eid: 'tr', name: 'Trailer', kind: 'trailer' }));
    expect(equipmentMarkup(state, 'tr', true, TODAY)).not.toContain('⛽ Fuel');
    const fueled = stateOf(pc('equip.set', { eid: 'tr', name: 'Trailer', kind: 'trailer' }), pc('equip.fuel', { eid: 'tr', fid: 'f', amount: 5, date: '2026-05-01' }));
    expect(equipmentMarkup(fueled, 'tr', true, TODAY)).toContain('⛽ Fuel');
    expect(equipmentMarkup(state, 'nope', true, TODAY)).toContain("That machine isn't in Barnlow.");
  });
});

describe('the home line', () => {
  test('empty in kids mode; at most 4 low parts and 6 jobs, then "All <n>"', () => {
    const events: LogEvent[] = [];
    for (let i = 0; i < 8; i++) {
      events.push(pc('equip.set', { eid: `m${i}`, name: `Mower ${i}`, kind: 'mower', date: '2025-01-01' }));
      events.push(pc('equip.job', { eid: `m${i}`, jid: 'j', title: 'Blades', days: 30 }));
      events.push(pc('equip.part', { eid: `m${i}`, pid: 'p', name: 'Belt', qty: 0, min: 1 }));
    }
    const state = stateOf(...events);
    expect(equipmentDueLine(state, true, TODAY)).toBe('');
    const line = equipmentDueLine(state, false, TODAY);
    expect(line.match(/🧰/g)).toHaveLength(4);
    expect(line.match(/ - Blades/g)).toHaveLength(6);
    expect(line).toContain('none left');
    expect(line).toContain('All 8');
    expect(equipmentDueLine(stateOf(), false, TODAY)).toBe('');
  });
});

describe('typed amounts and order', () => {
  test.each([['', null], ['$1,250.555', 1250.56], ['0', 0], ['-3', NaN], ['1e3', NaN], ['abc', NaN]])('parseAmount(%j) = %j', (text, amount) => {
    expect(parseAmount(text)).toBe(amount);
  });

  test('machines by name in counting order, then id', () => {
    const state = stateOf(pc('equip.set', { eid: 'b', name: 'Mower 10' }), pc('equip.set', { eid: 'a', name: 'Mower 9' }), pc('equip.set', { eid: 'c', name: 'mower 9' }));
    expect(machineList(state.equip.values()).map((m) => m.eid)).toEqual(['a', 'c', 'b']);
  });

  test('a note cut to 300 never keeps half an emoji', () => {
    const text = `${'x'.repeat(299)}🚜 more`;
    expect(cutText(text, 300)).toBe('x'.repeat(299));
    expect(cutText(text, 301)).toBe(`${'x'.repeat(299)}🚜`);
  });
});

test.each(HOSTILE.filter((t) => t.includes('<')).map((t) => [t]))('%j shows as text on the equipment pages and files', (text) => {
  const state = stateOf(
    pc('equip.set', { eid: 'm', name: text, kind: 'tractor', meter: 'hours', make: text, notes: text, location: text, serial: text }),
    pc('equip.job', { eid: 'm', jid: 'j', title: text, days: 1 }),
    pc('equip.repair', { eid: 'm', rid: 'r', date: '2026-01-01', what: text, shop: text }),
    pc('equip.part', { eid: 'm', pid: 'p', name: text, partNo: text, qty: 0, min: 1 }),
  );
  for (const html of [equipmentMarkup(state, undefined, true, TODAY), equipmentMarkup(state, 'm', true, TODAY), equipmentMarkup(state, 'print-all', true, TODAY), equipmentDueLine(state, false, TODAY)]) {
    expect(html).not.toContain(text);
    expect(html).not.toMatch(/<(script|img src=x|svg)\b/);
  }
});
