import { describe, expect, test } from 'vitest';
import { boxLines, boxSexWord, boxWeightText, legsText, papersLegsWeight } from '../../../web/animals/pedigree-card/box-lines';
import { DEFAULT_BOX_FIELDS, PEDIGREE_BOX_FIELDS, shownBoxFields } from '../../../web/animals/pedigree-card/box-fields';
import { boxPlace, pairingChart, pedigreeChart } from '../../../web/animals/pedigree-card/pedigree-chart';
import { pedigreeCard, shownGenerations } from '../../../web/animals/pedigree-card/pedigree-card';
import { pedigreeName } from '../../../web/animals/pedigree-card/pedigree-name';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const ALL = PEDIGREE_BOX_FIELDS.map((f) => f.key);

const rabbit = (uid: string, extra: Record<string, unknown> = {}) =>
  ev('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', ...extra }, 'pc', AT);

describe('display name with the breeder prefix', () => {
  test.each([
    ['no prefix anywhere', { name: 'Daisy' }, '', 'Daisy'],
    ["the breeder's prefix made possessive", { name: 'Daisy', breeder: 'Hill Top' }, '', "Hill Top's Daisy"],
    ['a prefix already ending in a typographic ’s', { name: 'Daisy', breeder: 'Hill Top’s' }, '', 'Hill Top’s Daisy'],
    ['a prefix ending in a plain \'S, any case', { name: 'Daisy', breeder: "JONES'S" }, '', "JONES'S Daisy"],
    ['a name already starting with the possessive prefix', { name: "hill top's Daisy", breeder: 'Hill Top' }, '', "hill top's Daisy"],
    ['the same with the other apostrophe', { name: 'Hill Top’s Daisy', breeder: 'Hill Top' }, '', 'Hill Top’s Daisy'],
    ['a name starting with the bare prefix and a blank', { name: 'Oak Daisy', breeder: 'Oak' }, '', 'Oak Daisy'],
    ['a name merely starting with the prefix letters', { name: 'Oakley', breeder: 'Oak' }, '', "Oak's Oakley"],
    ['bred here: the farm prefix', { name: 'Daisy' }, 'Red Barn', "Red Barn's Daisy"],
    ['bought in, not born here: no farm prefix', { name: 'Daisy', acquired: '2026-01-02' }, 'Red Barn', 'Daisy'],
    ['an outside animal without a breeder: no farm prefix', { name: 'Daisy', status: 'reference' }, 'Red Barn', 'Daisy'],
    ['no name: the tag, never prefixed', { tag: 'T12', breeder: 'Hill Top' }, '', 'T12'],
    ['neither name nor tag', {}, 'Red Barn', '?'],
  ])('%s', (_name, fields, farmPrefix, shown) => {
    const state = stateOf(
      ...(farmPrefix ? [ev('farm.set', { namePrefix: farmPrefix }, 'pc', AT)] : []),
      rabbit('a', fields),
    );
    expect(pedigreeName(state, state.units.get('a')!)).toBe(shown);
  });
});

describe('box lines', () => {
  test.each([
    ['1', '1 Leg'],
    ['3', '3 Legs'],
    ['2 Legs · Best of breed', '2 Legs · Best of breed'],
    ['3 · papers weight 9 lb 4 oz', '3 Legs'],
    ['', ''],
  ])('legs %j read %j', (legs, text) => expect(legsText(legs)).toBe(text));

  test('the papers weight inside an older legs text', () => {
    expect(papersLegsWeight('2 Legs · papers weight 9 lb 4 oz')).toBe('9 lb 4 oz');
    expect(papersLegsWeight('2 Legs')).toBe('');
  });

  test.each([
    [0.5, 'imperial', '18 oz'],
    [0.9, 'imperial', '32 oz'],
    [0.91, 'imperial', '2.0 lb'],
    [4.2, 'imperial', '9.3 lb'],
    [4.2, 'metric', '4.20 kg'],
  ] as const)('%f kg on a %s farm reads %s', (kg, units, text) => expect(boxWeightText(kg, units)).toBe(text));

  const full = {
    name: 'Daisy', tag: 'T1', regNo: 'R9', gcNo: 'G4', legs: '3', color: 'Broken black', breed: 'Rex', birth: '2025-03-01',
    papersWt: '8 lb',
  };

  test('every field in order; compact keeps the first four', () => {
    const state = stateOf(rabbit('a', full));
    const unit = state.units.get('a')!;
    expect(boxLines(state, unit, ALL, false)).toEqual([
      'Ear / ID T1', 'Reg R9', 'GC G4', '3 Legs', 'Broken black', 'Wt 8 lb', 'Rex', 'Born 03/01/2025',
    ]);
    expect(boxLines(state, unit, ALL, true)).toEqual(['Ear / ID T1', 'Reg R9', 'GC G4', '3 Legs']);
    expect(boxLines(state, unit, DEFAULT_BOX_FIELDS, false)).toHaveLength(6);
    expect(boxLines(state, unit, shownBoxFields(['born', 'tag', 'nonsense']), false)).toEqual(['Ear / ID T1', 'Born 03/01/2025']);
  });

  test('a weight on file beats the weight on the papers; without papersWt the legs entry serves', () => {
    const state = stateOf(
      rabbit('a', full),
      ev('weight', { uid: 'a', date: '2026-04-01', kg: 0.5 }, 'pc', AT),
      rabbit('b', { name: 'Old', legs: '1 · papers weight 6 lb' }),
    );
    expect(boxLines(state, state.units.get('a')!, ['wt'], false)).toEqual(['Wt 18 oz']);
    expect(boxLines(state, state.units.get('b')!, ['legs', 'wt'], false)).toEqual(['1 Leg', 'Wt 6 lb']);
  });

  test('the sex word of a box comes from the species', () => {
    const state = stateOf(rabbit('a'), ev('unit.add', { uid: 'x', kind: 'animal', species: 'unknown' }, 'pc', AT));
    expect([boxSexWord(state.units.get('a')!, 'S'), boxSexWord(state.units.get('a')!, 'D')]).toEqual(['Buck', 'Doe']);
    expect([boxSexWord(state.units.get('x')!, 'S'), boxSexWord(state.units.get('x')!, 'D')]).toEqual(['Sire', 'Dam']);
  });
});

describe('chart layout', () => {
  test.each([
    [3, 'S', 1, 1, 4], [3, 'D', 1, 5, 4], [3, 'SD', 2, 3, 2], [3, 'DDD', 3, 8, 1], [3, 'DSD', 3, 6, 1],
    [6, 'S', 1, 1, 32], [6, 'D', 1, 33, 32], [6, 'DS', 2, 33, 16], [6, 'SSSSSS', 6, 1, 1], [6, 'DDDDDD', 6, 64, 1],
    [6, 'SDSDSD', 6, 22, 1],
  ])('at %i generations the box %s sits in column %i from row %i over %i rows', (g, path, column, row, span) => {
    expect(boxPlace(path, g)).toEqual({ column, row, span });
  });

  const boxes = (html: string) => [...html.matchAll(/<div class="pbox[^>]*>/g)].map((m) => m[0]);

  test('an animal without parents: empty boxes, the two add buttons in the first column only', () => {
    const state = stateOf(rabbit('a', { name: 'Solo', sex: 'F' }));
    const html = pedigreeChart(state, state.units.get('a')!, 4, false, DEFAULT_BOX_FIELDS);
    expect(boxes(html)).toHaveLength(30);
    expect([...html.matchAll(/class="padd" data-child="a" data-side="(\w+)">\+ (\w+)</g)].map((m) => [m[1], m[2]]))
      .toEqual([['sire', 'Sire'], ['dam', 'Dam']]);
    expect(html.match(/class="padd"/g)).toHaveLength(2);
    expect(pedigreeChart(state, state.units.get('a')!, 4, true, DEFAULT_BOX_FIELDS)).not.toContain('padd');
  });

  test('6 generations make boxes compact on screen, never in print; a known parent offers its own parents', () => {
    const full = { tag: 'T', regNo: 'R', gcNo: 'G', legs: '2', color: 'Blue', breed: 'Rex' };
    const state = stateOf(rabbit('s', { name: 'Sire', sex: 'M', ...full }), rabbit('a', { name: 'Kit', sire: 's' }));
    const unit = state.units.get('a')!;
    const screen = pedigreeChart(state, unit, 6, false, DEFAULT_BOX_FIELDS);
    expect(screen).toContain('class="pchart compact"');
    expect(screen).toContain('<div class="plines">Ear / ID T · Reg R · GC G · 2 Legs</div>');
    expect(screen).toContain('data-child="s" data-side="sire"');
    const print = pedigreeChart(state, unit, 6, true, DEFAULT_BOX_FIELDS);
    expect(print).toContain('Ear / ID T · Reg R · GC G · 2 Legs · Blue</div>');
    expect(print).not.toContain('compact');
    expect(pedigreeChart(state, unit, 4, false, DEFAULT_BOX_FIELDS)).not.toContain('compact');
  });

  test('hostile names and fields show as text', () => {
    const state = stateOf(
      rabbit('s', { name: '<img src=x onerror=alert(1)>', sex: 'M', color: '"><script>', breeder: '<b>' }),
      rabbit('a', { name: 'Kit', sire: 's' }),
    );
    const html = pedigreeChart(state, state.units.get('a')!, 3, false, DEFAULT_BOX_FIELDS);
    expect(html).not.toMatch(/<img|<script/);
    expect(html).toContain('&lt;b&gt;&#39;s &lt;img src=x onerror=alert(1)&gt;');
  });

  test('the pairing chart puts the sire and dam in the first column, read-only, with highlights', () => {
    const state = stateOf(
      rabbit('g', { name: 'Grand', sex: 'M' }),
      rabbit('s', { name: 'Buck', sex: 'M', sire: 'g' }),
      rabbit('d', { name: 'Doe', sex: 'F', sire: 'g' }),
    );
    const html = pairingChart(state, state.units.get('s')!, state.units.get('d')!, 3, new Set(['g']), DEFAULT_BOX_FIELDS);
    expect(boxes(html)).toHaveLength(14);
    expect(html).not.toContain('padd');
    expect(html.match(/class="pbox sire hl"/g)).toHaveLength(2);
    expect(html).toContain('style="grid-column:1;grid-row:1 / span 4"><a href="#/animal/s"><b>Buck</b>');
    expect(html).toContain('style="grid-column:1;grid-row:5 / span 4"><a href="#/animal/d"><b>Doe</b>');
  });
});

describe('pedigree card', () => {
  test('heading, chips, links and the extra-generations line', () => {
    const events = [rabbit('g0', { sex: 'M' })];
    for (let i = 1; i <= 6; i++) events.push(rabbit(`g${i}`, { sex: 'M', sire: `g${i - 1}` }));
    events.push(rabbit('k', { name: 'Kit', sex: 'F', sire: 'g6', dam: 'g6' }));
    const state = stateOf(...events);
    const html = pedigreeCard(state, state.units.get('k')!, 4, DEFAULT_BOX_FIELDS);
    expect(html).toContain('<h3>Pedigree <small class="muted">· 7 generations known · inbreeding 50.0%</small></h3>');
    expect(html).toContain('class="chip on" data-gens="4">4 gen<');
    expect(html).toContain('href="#/pairing/k"');
    expect(html).toContain('7 generations are entered - Print / Save puts the older ones on extra pages.');
    const first = pedigreeCard(state, state.units.get('g0')!, 4, DEFAULT_BOX_FIELDS);
    expect(first).toContain('· 0 generations known</small>');
    expect(first).not.toContain('are entered');
  });

  test.each([[3, 3], [6, 6], [7, 4], ['5', 4], [undefined, 4]])('pedGens %j shows %i generations', (stored, shown) => {
    expect(shownGenerations(stored)).toBe(shown);
  });
});
