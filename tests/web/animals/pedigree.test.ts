import { describe, expect, test } from 'vitest';
import { applyNewEvents } from '../../../web/core/log/rebuild-state';
import {
  ancestorPaths, coiClass, coiPercent, deeperAncestors, inbreedingOf, pairingInbreeding, pathWords, pedigreeDepth,
  pedigreePages, pedigreeSlots,
} from '../../../web/animals/pedigree';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';

/** One animal a token: "uid" or "uid=sire×dam" (either parent may be left out: "uid=s×", "uid=×d"). */
function farm(...tokens: string[]) {
  return stateOf(...tokens.map((t) => {
    const [uid, parents] = t.split('=');
    const [sire, dam] = (parents ?? '×').split('×');
    return ev('unit.add', { uid, species: 'goat', ...(sire ? { sire } : {}), ...(dam ? { dam } : {}) }, 'pc', AT);
  }));
}

describe('pairing inbreeding by the path method', () => {
  test.each([
    ['full siblings of unrelated parents', ['F', 'M', 'S=F×M', 'D=F×M'], 0.25, ['F', 'M'], 2, '25.0%'],
    ['half siblings', ['F', 'M1', 'M2', 'S=F×M1', 'D=F×M2'], 0.125, ['F'], 2, '12.5%'],
    ['first cousins', ['G1', 'G2', 'C1=G1×G2', 'C2=G1×G2', 'X', 'Y', 'S=C1×X', 'D=C2×Y'], 0.0625, ['G1', 'G2'], 1, '6.3%'],
    ['a sire bred to his own daughter', ['S', 'X', 'D=S×X'], 0.25, ['S'], 2, '25.0%'],
    ['a dam bred to her own son', ['D', 'X', 'S=X×D'], 0.25, ['D'], 2, '25.0%'],
    ['unrelated', ['S', 'D'], 0, [], 0, '0.0%'],
    // The common ancestor is itself the young of full siblings: F_A = 0.25 adds a quarter again.
    ['half siblings through an inbred sire', ['F', 'M', 'P=F×M', 'Q=F×M', 'A=P×Q', 'M1', 'M2', 'S=A×M1', 'D=A×M2'], 0.15625, ['A'], 2, '15.6%'],
  ])('%s', (_name, tokens, coi, common, cls, text) => {
    const result = pairingInbreeding(farm(...tokens), 'S', 'D');
    expect(result.coi).toBeCloseTo(coi, 12);
    expect(result.common).toEqual(common);
    expect(coiClass(result.coi)).toBe(cls);
    expect(coiPercent(result.coi)).toBe(text);
  });

  // Z stands 7 generations above the sire and 1 above the dam.
  const line = ['Z', 'A7=Z×', 'A6=A7×', 'A5=A6×', 'A4=A5×', 'A3=A4×', 'A2=A3×', 'S=A2×', 'D=Z×'];
  test.each([
    [6, 0],
    [7, 0.5 ** 9],
    [8, 0.5 ** 9],
  ])('an ancestor 7 generations up on one side, over %i generations: %f', (g, coi) => {
    expect(pairingInbreeding(farm(...line), 'S', 'D', g).coi).toBe(coi);
  });

  test.each([
    ['no sire', '', 'D'],
    ['no dam', 'S', ''],
    ['neither', null, undefined],
  ])('%s: nothing', (_name, sire, dam) => {
    expect(pairingInbreeding(farm('S', 'D'), sire, dam)).toEqual({ coi: 0, common: [] });
  });

  test('ids that are not among the units are ancestors without parents', () => {
    // Both name the same outside sire that was never entered.
    expect(pairingInbreeding(farm('S=ghost×', 'D=ghost×'), 'S', 'D').coi).toBe(0.125);
  });
});

describe("an animal's own coefficient", () => {
  const s = farm('F', 'M', 'S=F×M', 'D=F×M', 'K=S×D', 'H=S×', 'J=×D');
  test.each([
    ['the young of full siblings', 'K', 6, 0.25],
    ['only a sire recorded', 'H', 6, 0],
    ['only a dam recorded', 'J', 6, 0],
    ['not among the units', 'nobody', 6, 0],
    ['at 0 generations', 'K', 0, 0],
    ['at fewer than 0', 'K', -2, 0],
    ["one generation of each parent's pedigree reaches the grandparents", 'K', 1, 0.25],
  ])('%s', (_name, uid, g, coi) => {
    expect(inbreedingOf(s, uid, g)).toBe(coi);
  });

  test('a loop in the links (A is B\'s sire and B is A\'s) ends', () => {
    const loop = farm('A=B×X', 'B=A×Y', 'X', 'Y', 'K=A×B');
    expect(Number.isFinite(inbreedingOf(loop, 'K'))).toBe(true);
    expect(ancestorPaths(loop, 'A', 6).map((p) => p.join('>'))).toEqual(['A', 'A>B', 'A>B>Y', 'A>X']);
    expect(pedigreeDepth(loop, 'A')).toBe(2);
    expect(pedigreeSlots(loop, 'K', 6)).toHaveLength(126);
    // K's chart edge holds B (as A's sire) and A (as B's sire); neither comes twice.
    expect(deeperAncestors(loop, 'K', 2).map((e) => e.uid)).toEqual(['B', 'A']);
  });

  test('a restore undone leaves a state of the same log length: no answer of the other state', () => {
    const inbred = farm('F', 'M', 'S=F×M', 'D=F×M', 'K=S×D');
    const other = farm('F', 'M', 'S=F×', 'D=×M', 'K=S×D');
    expect(other.log.length).toBe(inbred.log.length);
    expect(inbreedingOf(inbred, 'K')).toBe(0.25);
    expect(inbreedingOf(other, 'K')).toBe(0);
    expect(inbreedingOf(inbred, 'K')).toBe(0.25);
  });

  test('events appended in place are taken: the kept answers go with the old log length', () => {
    const s = farm('F', 'M', 'S=F×M', 'D=F×M', 'K=S×D');
    expect(inbreedingOf(s, 'K')).toBe(0.25);
    expect(pedigreeDepth(s, 'K')).toBe(2);
    applyNewEvents(s, [ev('unit.edit', { uid: 'D', fields: { sire: 'Other', dam: 'Other2' } }, 'pc', AT)]);
    expect(inbreedingOf(s, 'K')).toBe(0);
    applyNewEvents(s, [ev('unit.edit', { uid: 'F', fields: { sire: 'G' } }, 'pc', AT)]);
    expect(pedigreeDepth(s, 'K')).toBe(3);
  });
});

/** A closed herd: g generations of two animals, each the young of both animals of the generation before. */
function closedHerd(g: number) {
  const tokens = ['a0', 'b0'];
  for (let i = 1; i <= g; i++) tokens.push(`a${i}=a${i - 1}×b${i - 1}`, `b${i}=a${i - 1}×b${i - 1}`);
  return farm(...tokens);
}

describe('known generations', () => {
  test.each([
    ['no parents', ['A'], 'A', 0],
    ['unknown animal', ['A'], 'nobody', 0],
    ['a parent not among the units counts one generation', ['A=ghost×'], 'A', 1],
    ['only a sire: his line', ['G', 'S=G×', 'A=S×'], 'A', 2],
    ['the longer of the two lines', ['G', 'S=G×', 'A=S×D', 'D'], 'A', 2],
    ['its own sire (faulty data)', ['A=A×'], 'A', 1],
  ])('%s', (_name, tokens, uid, depth) => {
    expect(pedigreeDepth(farm(...tokens), uid)).toBe(depth);
  });

  test('a line-bred herd of 40 generations (2^40 lines) is counted at once', () => {
    expect(pedigreeDepth(closedHerd(40), 'a40')).toBe(40);
  });
});

describe('chart slots and words', () => {
  test('an animal without parents to 3 generations: 14 slots, all unknown', () => {
    const slots = pedigreeSlots(farm('A'), 'A', 3);
    expect(slots).toHaveLength(14);
    expect(slots.every((s) => s.u === null)).toBe(true);
  });

  test('slot order, sides and the animal below each slot', () => {
    const slots = pedigreeSlots(farm('A=S×D', 'S=SS×', 'D', 'SS'), 'A', 2);
    expect(slots.map((s) => [s.path, s.u?.uid ?? null, s.childUid, s.side])).toEqual([
      ['S', 'S', 'A', 'sire'], ['SS', 'SS', 'S', 'sire'], ['SD', null, 'S', 'dam'],
      ['D', 'D', 'A', 'dam'], ['DS', null, 'D', 'sire'], ['DD', null, 'D', 'dam'],
    ]);
    expect(pedigreeSlots(farm('A'), 'nobody', 1).map((s) => s.childUid)).toEqual([null, null]);
  });

  test.each([
    ['', ''], ['S', 'Sire'], ['D', 'Dam'], ['SD', "Sire's dam"], ['DSS', "Dam's sire's sire"],
  ])('%j reads %j', (code, words) => {
    expect(pathWords(code)).toBe(words);
  });

  test.each([
    [0, 0, '0.0%'], [0.0624, 0, '6.2%'], [0.0625, 1, '6.3%'], [0.1249, 1, '12.5%'], [0.125, 2, '12.5%'], [1.3, 2, '130.0%'],
  ])('coefficient %f: class %i, %s', (coi, cls, text) => {
    expect([coiClass(coi), coiPercent(coi)]).toEqual([cls, text]);
  });
});

describe('extra charts of a printed pedigree', () => {
  test.each([
    ['3, 3, 2 (9 + 9 + 5 rows)', [3, 3, 2], [[3], [3, 2]]],
    ['a chart larger than a page stands alone', [1, 5, 1], [[1], [5], [1]]],
    ['exactly a page (9 + 5 + 3 rows)', [3, 2, 1], [[3, 2, 1]]],
    ['one row past a page', [3, 2, 2], [[3, 2], [2]]],
    ['none', [], []],
  ])('pages: %s', (_name, gens, pages) => {
    expect(pedigreePages(gens.map((g) => ({ gens: g }))).map((p) => p.map((e) => e.gens))).toEqual(pages);
  });

  test('breadth first, never the charted animal, never one ancestor twice', () => {
    // G stands as sire's sire and dam's sire of A, and has parents of its own.
    const s = farm('A=S×D', 'S=G×', 'D=G×', 'G=GG×', 'GG=GGG×', 'GGG');
    // On the 2-generation chart G stands at the edge twice; its own chart holds GG and GGG.
    expect(deeperAncestors(s, 'A', 2)).toEqual([{ uid: 'G', path: 'SS', gens: 2 }]);
    expect(deeperAncestors(s, 'A', 1)).toEqual([
      { uid: 'S', path: 'S', gens: 1 },
      { uid: 'D', path: 'D', gens: 1 },
      { uid: 'G', path: 'SS', gens: 1 },
      { uid: 'GG', path: 'SSS', gens: 1 },
    ]);
  });

  test('the limit', () => {
    expect(deeperAncestors(closedHerd(30), 'a30', 1, 5)).toHaveLength(5);
  });
});
