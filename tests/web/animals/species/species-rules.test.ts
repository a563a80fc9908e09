import { describe, expect, it } from 'vitest';
import {
  bearsLiveYoung, breedGestationRange, breedSlug, gestationFor, incubationFor, overdueAfterDays, SPECIES_IDS,
  speciesPack, type AnimalFacts, type SpeciesPack,
} from '../../../../web/animals/species';

const pack = (id: string): SpeciesPack => {
  const found = speciesPack(id);
  if (!found) throw new Error(`no pack ${id}`);
  return found;
};

describe('gestation and overdue day of a dam', () => {
  it.each<[string, AnimalFacts, number, string, readonly [number, number] | null, number]>([
    ['goat', { breed: 'Nigerian Dwarf' }, 145, 'Nigerian Dwarf (145 d)', null, 156],
    ['goat', { breed: 'Nigerian Dwarf', gestation: 148 }, 148, "this animal's own setting (148 d)", null, 156],
    ['goat', { gestation: 160 }, 160, "this animal's own setting (160 d)", null, 161],
    ['cattle', { breed: 'Holstein' }, 279, 'Holstein (279 d)', [268, 292], 293],
    ['cattle', { breed: 'Brahman' }, 292, 'Brahman (292 d)', [280, 305], 306],
    ['cattle', { breed: 'Angus Cross' }, 283, 'cattle default (283 d)', null, 301],
    ['rabbit', {}, 31, 'rabbits default (31 d)', null, 34],
    ['equine', { breed: 'Donkey' }, 365, 'Donkey (365 d)', [340, 395], 396],
    ['deer', { breed: 'White-tailed' }, 200, 'White-tailed (200 d)', [195, 210], 211],
    ['goat', { breed: 'Mixed', breedMix: [{ breed: 'Boer', side: 'dam' }, { breed: 'Pygmy', side: 'sire' }] }, 150, 'goats default (150 d)', null, 156],
  ])('%s %j', (species, dam, days, why, range, overdue) => {
    const p = pack(species);
    expect(gestationFor(dam, p)).toEqual({ days, why });
    expect(breedGestationRange(dam, p)).toEqual(range);
    expect(overdueAfterDays(dam, p)).toBe(overdue);
  });

  it.each([0, -3, '', null, undefined, 'abc'])('ignores an own gestation of %j', (gestation) => {
    expect(gestationFor({ breed: 'Pygmy', gestation }, pack('goat'))).toEqual({ days: 147, why: 'Pygmy (147 d)' });
  });
});

describe('incubationFor', () => {
  const poultry = pack('poultry');
  it('gives the kind, else the chicken figures', () => {
    expect(incubationFor(poultry, 'emu')).toMatchObject({ days: 52, lockdown: 49, candles: [] });
    for (const kind of ['', null, 'dodo']) expect(incubationFor(poultry, kind)).toBe(poultry.incubation!['chicken']);
  });
  it('uses the pack species entry, and null without incubation', () => {
    expect(incubationFor(pack('pigeon'), 'chicken')).toMatchObject({ days: 19, lockdown: null, candles: [6] });
    expect(incubationFor(pack('goat'), 'chicken')).toBeNull();
  });
});

describe('species lookups', () => {
  it('resolves the fifteen ids in order and nothing else', () => {
    expect(SPECIES_IDS).toEqual([
      'rabbit', 'goat', 'sheep', 'cattle', 'swine', 'poultry', 'camelid', 'bee', 'equine', 'dog', 'cat',
      'guinea_pig', 'pigeon', 'deer', 'bison',
    ]);
    for (const id of SPECIES_IDS) expect(speciesPack(id)?.species).toBe(id);
    for (const id of ['llama', '', 'toString', '__proto__', null, undefined]) expect(speciesPack(id)).toBeUndefined();
  });
  it('bearsLiveYoung is false only for egg layers, hives and no pack', () => {
    const egg = SPECIES_IDS.filter((id) => !bearsLiveYoung(speciesPack(id)));
    expect(egg).toEqual(['poultry', 'bee', 'pigeon']);
    expect(bearsLiveYoung(undefined)).toBe(false);
  });
  it.each([
    ['Nigerian Dwarf', 'nigerian_dwarf'], ['Dorset (polled)', 'dorset_polled'], ['White-tailed', 'white_tailed'],
    ['St. Croix', 'st_croix'], ['Mixed', 'mixed'], ['  --Suffolk--  ', 'suffolk'], [undefined, ''], ['', ''],
  ])('breedSlug(%j) = %j', (breed, slug) => {
    expect(breedSlug(breed)).toBe(slug);
  });
});
