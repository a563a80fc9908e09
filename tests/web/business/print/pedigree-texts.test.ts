import { expect, test } from 'vitest';
import {
  breederLine, farmContactLines, generationHeading, ownerLine, pedigreeFarmName, pedigreeHeaderLines, printedGenerations, secondFarmName,
} from '../../../../web/animals/pedigree-print/pedigree-texts';
import { fileBase } from '../../../../web/documents/pdf/pdf-output';
import { stateOf } from '../../core/records/support/fixture';
import { PEDIGREE_ROOT, pedigreeEvents, pedigreeState } from './pedigree-farm';
import { printEvents } from './print-farm';

test.each<[unknown, number]>([[8, 6], [2, 3], [5, 5], ['x', 4], [undefined, 4], [4.6, 5]])('a stored pedGens of %j prints %i generations', (stored, gens) => {
  expect(printedGenerations(stored)).toBe(gens);
});

test.each<[number, string]>([[1, 'Parents'], [2, 'Grandparents'], [3, 'Great-grandparents'], [4, '2× Great-grandparents'], [6, '4× Great-grandparents']])(
  'generation %i is headed %j', (n, heading) => {
    expect(generationHeading(n)).toBe(heading);
  });

test('the breeder block: the pedigree name over the farm\'s, the address lines, phone and e-mail', () => {
  const state = pedigreeState(3);
  expect([pedigreeFarmName(state), secondFarmName(state)]).toEqual(['Hill Top Rabbitry', 'Hill & Dale']);
  expect(farmContactLines(state)).toEqual(['Box 1', 'Dale, VT', '555-0100']);
  const plain = stateOf(...printEvents());
  expect([pedigreeFarmName(plain), secondFarmName(plain)]).toEqual(['Hill & Dale <Farm>', '']);
  expect(farmContactLines(plain)).toEqual(['555-0100 · hill@example.org']);
});

test('the header lines: with the inbreeding setting off only the known generations end them', () => {
  const state = pedigreeState(3);
  const root = state.units.get(PEDIGREE_ROOT)!;
  expect(pedigreeHeaderLines(state, root, true)).toEqual([
    'Rabbits · Rex · Female', 'Ear / ID: T-0', 'Breeder: Hill & Dale     Owner: Hill & Dale', 'Inbreeding: 0.0% · 3 generations known',
  ]);
  expect(pedigreeHeaderLines(state, root, false).at(-1)).toBe('3 generations known');
  // An outside animal has neither breeder nor owner line unless its papers name a breeder.
  const outside = state.units.get('a-S')!;
  expect([breederLine(state, outside), ownerLine(state, outside)]).toEqual(['', '']);
  expect(pedigreeEvents(3).length).toBeGreaterThan(10);
});

test.each<[string, string]>([["Pedigree O'Brien/Pip", 'Pedigree OBrienPip'], ['Pedigree Zoë · “B”', 'Pedigree Zoë  B']])('%j gives the file name %j', (text, base) => {
  expect(fileBase(text)).toBe(base);
});
