import { describe, expect, test } from 'vitest';
import {
  averageLitterInterval, breedText, formatWeight, lastBirth, lastDailyGain, latestDated, litterIntervalText,
  offspringOf, openBreeding, parseWeight, unitName, weightsOf,
} from '../../../../web/core/queries';
import { applyNewEvents } from '../../../../web/core/log/rebuild-state';
import { speciesPack } from '../../../../web/animals/species';
import { sexLabel } from '../../../../web/animals/unit-words';
import { ev, stateOf } from '../support/events';

const AT = '2026-06-01T10:00:00.000Z';
const add = (data: Record<string, unknown>) => ev('unit.add', data, 'pc1', AT);

describe('names and words of units', () => {
  const state = stateOf(
    add({ uid: 'g1', kind: 'group', species: 'poultry', tag: 'F7' }),
    add({ uid: 'g2', kind: 'group', species: 'rabbit' }),
    add({ uid: 'a1', species: 'goat', name: 'Daisy', tag: 'Daisy', sex: 'F' }),
    add({ uid: 'a2', species: 'goat', sex: 'W' }),
    add({ uid: 'a3', species: 'goat', tag: '12', breedMix: [{ breed: 'Boer', side: 'dam' }, { breed: 'Kiko', side: 'sire' }, { breed: 'Nubian', side: '?' }] }),
  );
  const u = (uid: string) => state.units.get(uid)!;

  test.each([
    ['g1', 'Flock (F7)'], ['g2', 'Litter'], ['a1', 'Daisy'], ['a2', 'No name'], ['a3', 'No name (12)'],
  ])('unitName of %s is %s', (uid, name) => expect(unitName(u(uid))).toBe(name));

  test('sex labels come from the species pack', () => {
    const goat = speciesPack('goat');
    expect(sexLabel(u('a1'), goat)).toBe(goat!.words.female.charAt(0).toUpperCase() + goat!.words.female.slice(1));
    expect(sexLabel(u('a2'))).toBe('Wether (castrated)');
    expect(sexLabel({ ...u('a2'), species: 'unknown' })).toBe('Castrated');
    expect(sexLabel({ ...u('g2'), species: 'unknown' })).toBe('Group');
  });

  test('a breed mix names each side', () => {
    expect(breedText(u('a3'))).toBe('Mixed: Boer (Doe side), Kiko (Buck side), Nubian');
  });
});

describe('breedings, births and litters', () => {
  const b = (bid: string, date: string) => ev('breed', { bid, dam: 'd1', date }, 'pc1', AT);
  const birth = (birthId: string, bid: string, date: string) =>
    ev('birth', { birthId, bid, dam: 'd1', date, alive: 3, dead: 0, species: 'rabbit' }, 'pc1', AT);
  const state = stateOf(
    add({ uid: 'd1', species: 'rabbit', sex: 'F' }),
    add({ uid: 'k1', species: 'rabbit', dam: 'd1' }),
    b('b1', '2026-01-01'), birth('h1', 'b1', '2026-02-01'),
    b('b2', '2026-03-01'), birth('h2', 'b2', '2026-03-31'),
    b('b3', '2026-05-01'), birth('h3', 'b3', '2026-06-03'),
    b('b4', '2026-07-01'), b('b5', '2026-07-01'),
  );
  const dam = state.units.get('d1')!;

  test('litter text, average interval, last birth and open breeding', () => {
    expect(litterIntervalText(state, dam)).toBe('last 33 days · average 31.3 days (3 times: 31, 30, 33)');
    expect(averageLitterInterval(state, dam)).toBe(31);
    expect(lastBirth(state, 'd1')?.birthId).toBe('h3');
    expect(openBreeding(state, 'd1')?.bid).toBe('b4');
    expect(offspringOf(state, 'd1').map((u) => u.uid)).toEqual(['k1']);
  });
});

describe('weights and dated records', () => {
  const w = (date: string, kg: number) => ev('weight', { uid: 'a1', date, kg }, 'pc1', AT);
  test('daily gain between the last two weights', () => {
    const state = stateOf(w('2026-06-05', 12), w('2026-06-01', 10));
    expect(weightsOf(state, 'a1').map((x) => x.kg)).toEqual([10, 12]);
    expect(lastDailyGain(state, 'a1')).toBe(0.5);
    expect(lastDailyGain(stateOf(w('2026-06-01', 10), w('2026-06-01', 11)), 'a1')).toBeNull();
  });
  test('weights of one date keep the order they were recorded in; appended ones and breedings are seen', () => {
    const state = stateOf(w('2026-06-05', 12), w('2026-06-01', 10), w('2026-06-05', 11));
    expect(weightsOf(state, 'a1').map((x) => x.kg)).toEqual([10, 12, 11]);
    expect(openBreeding(state, 'd1')).toBeNull();
    applyNewEvents(state, [w('2026-06-03', 13), ev('breed', { bid: 'b9', dam: 'd1', date: '2026-06-02' }, 'pc1', AT)]);
    expect(weightsOf(state, 'a1').map((x) => x.kg)).toEqual([10, 13, 12, 11]);
    expect(openBreeding(state, 'd1')?.bid).toBe('b9');
  });
  test('of equal dates the later dated record wins', () => {
    const d = (id: string, date: string) => ev('dated', { uid: 'a1', type: 'farrier', date, d: { n: id } }, 'pc1', AT);
    const state = stateOf(d('x', '2026-05-01'), d('y', '2026-06-01'), d('z', '2026-06-01'));
    expect(latestDated(state, 'a1', 'farrier')?.d).toEqual({ n: 'z' });
  });
});

describe('weight units', () => {
  test.each([
    [0.5, 'metric', '500 g'], [2.5, 'metric', '2.5 kg'], [0.5, 'imperial', '17.6 oz'], [10, 'imperial', '22.05 lb'],
    [1, 'metric', '1 kg'],
  ] as const)('formatWeight(%s, %s) is %s', (kg, units, text) => expect(formatWeight(kg, units)).toBe(text));

  test.each([
    ['2,5 kg', 'metric', 2.5], ['300 g', 'imperial', 0.3], ['12', 'imperial', 12 / 2.20462], ['12 oz', 'metric', 12 / 35.274],
    ['3 LBS', 'metric', 3 / 2.20462], ['4', 'metric', 4], ['.5kg', 'imperial', 0.5],
    ['0', 'metric', null], ['-3', 'metric', null], ['5 stone', 'metric', null], ['', 'metric', null],
    ['1.2.3', 'metric', null], ['1..2 kg', 'metric', null], ['.', 'metric', null], ['2,5,1', 'metric', null],
  ] as const)('parseWeight(%j) on a %s farm', (text, units, kg) => {
    const read = parseWeight(text, units);
    if (kg === null) expect(read).toBeNull();
    else expect(read).toBeCloseTo(kg, 9);
  });
});
