import { describe, expect, test } from 'vitest';
import { requestCard } from '../../../web/core/fixes/change-requests';
import { ev, stateOf } from './support/events';

// A waiting change request as a parent device reads it in the review.
const AT = '2026-05-01T10:00:00.000Z';
const farm = (units: 'metric' | 'imperial', ...more: ReturnType<typeof ev>[]) => stateOf(
  ev('farm.set', { units }, 'pc', AT),
  ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', AT),
  ev('device.set', { dev: 'ph1', kind: 'phone', name: 'Ann <b>phone</b>' }, 'pc', AT),
  ev('unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy', sex: 'F' }, 'pc', AT),
  ev('unit.add', { uid: 'u2', kind: 'animal', species: 'goat', name: 'Bella <i>', sex: 'F' }, 'pc', AT),
  ev('weight', { uid: 'u1', date: '2026-04-01', kg: 20, note: 'first' }, 'ph1', AT, 'w1'),
  ...more,
);
const edit = (data: Record<string, unknown>) =>
  ev('change.req', { rid: 'r1', target: 'w1', what: 'edit', kind: 'weight', data, label: 'weight Apr 1 (Daisy)', by: null }, 'ph1', AT);
const card = (units: 'metric' | 'imperial', req: ReturnType<typeof ev>) => {
  const state = farm(units, req);
  return requestCard(state, state.changeReqs.get('r1')!);
};

describe('the review card of a change request', () => {
  test.each([
    ['imperial', { uid: 'u1', date: '2026-04-02', kg: 22.67964547178199, note: 'first' },
      ['Now: date: 2026-04-01 · weight: 44.09 lb · note: first', 'New:</b> date: 2026-04-02 · weight: 50 lb · note: first'], false],
    ['metric', { uid: 'u1', date: '2026-04-01', kg: 22.67964547178199, note: 'first' },
      ['Now: date: 2026-04-01 · weight: 20 kg · note: first', 'New:</b> date: 2026-04-01 · weight: 22.68 kg · note: first'], false],
    ['metric', { uid: 'u2', date: '2026-04-01', kg: 20, note: 'first' },
      ["This weight comes off Daisy&#39;s record and goes on Bella &lt;i&gt;&#39;s."], true],
  ] as const)('%s farm, an edit to %j reads the weight in the farm unit, never its stored kilograms', (units, data, shows, moves) => {
    const html = card(units, edit(data));
    for (const text of shows) expect(html).toContain(text);
    expect(html.includes('comes off')).toBe(moves);
    expect(html).not.toMatch(/22\.679|kg: |uid|rec\.void|Writes/);
  });

  test('a removal shows what it removes and who asked, every name as text', () => {
    const html = card('metric', ev('change.req', { rid: 'r1', target: 'w1', what: 'remove', kind: 'weight', data: null, label: 'weight <Apr 1>', by: null }, 'ph1', AT));
    expect(html).toContain('<b>Remove weight &lt;Apr 1&gt;</b>');
    expect(html).toContain('Ann &lt;b&gt;phone&lt;/b&gt; · asked');
    expect(html).not.toMatch(/Writes|rec\.void|comes off/);
  });

  test.each([
    ['p1', 'Ann &lt;b&gt;phone&lt;/b&gt; (Sam &amp; Jo) · asked'],
    ['p-gone', 'Ann &lt;b&gt;phone&lt;/b&gt; · asked'],
    [null, 'Ann &lt;b&gt;phone&lt;/b&gt; · asked'],
  ])('asked by person %s: the person is named only by a name, never by the stored id', (by, shows) => {
    const state = farm('metric', ev('person.set', { pid: 'p1', name: 'Sam & Jo' }, 'pc', AT),
      ev('change.req', { rid: 'r1', target: 'w1', what: 'remove', kind: 'weight', data: null, label: 'weight', by }, 'ph1', AT));
    const html = requestCard(state, state.changeReqs.get('r1')!);
    expect(html).toContain(shows);
    expect(html).not.toContain('p-gone');
  });
});
