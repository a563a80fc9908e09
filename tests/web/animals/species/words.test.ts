import { describe, expect, it } from 'vitest';
import { breedsFor, reasonsFor, reasonWords, sentenceCase, statusLabel } from '../../../../web/animals/species';

describe('sentenceCase', () => {
  it.each([
    ['vet / medicine', 'Vet / Medicine'],
    ['4-H / FFA', '4-H / FFA'],
    ['', ''],
    ['wether', 'Wether'],
    ['type a date (or tap)', 'Type a date (or tap)'], // two letters only
    ['tick it (now please)', 'Tick it (Now please)'],
    ['born (ok)', 'Born (ok)'], // fewer than three letters after the bracket
    ['kit(s) left', 'Kit(s) left'], // bracket not after white space
    ['(pending) - check later', '(Pending) - Check later'],
    ['dose - 2 ml', 'Dose - 2 ml'],
    ['éleveur / ébène', 'Éleveur / Ébène'],
  ])('%j -> %j', (text, expected) => {
    expect(sentenceCase(text)).toBe(expected);
  });
  it('returns nothing unchanged', () => {
    expect(sentenceCase(undefined)).toBeUndefined();
    expect(sentenceCase(null)).toBeNull();
  });
});

describe('status and reason words', () => {
  it.each([
    ['gi_stasis', 'GI stasis'], ['e_cuniculi', 'E cuniculi'], ['cae_wasting', 'CAE wasting'], ['rhdv2', 'RHDV2'],
    ['breeding_stock', 'Breeding stock'], ['caseous_lymphadenitis', 'Caseous lymphadenitis'],
    ['predator_hawk_owl', 'Predator hawk owl'],
  ])('reasonWords(%j) = %j', (code, words) => {
    expect(reasonWords(code)).toBe(words);
  });
  it('labels statuses', () => {
    expect(statusLabel('butchered')).toBe('Processed');
    expect(statusLabel('sold')).toBe('Sold');
  });
});

describe('reasonsFor', () => {
  it('offers the species causes of death, then the general ones, then other', () => {
    const sheep = reasonsFor('died', 'sheep');
    expect(sheep).toHaveLength(11 + 18 + 1);
    expect(sheep[0]).toEqual({ code: 'pregnancy_toxemia', label: 'Pregnancy toxemia' });
    expect(sheep[11]).toEqual({ code: 'unknown', label: 'Unknown' });
    expect(sheep.at(-1)).toEqual({ code: 'other', label: 'Other (Add a note)' });
    expect(reasonsFor('died', 'dog')).toHaveLength(18 + 1);
  });
  it.each([
    ['culled', 22, 'age'], ['butchered', 23, 'surplus_meat_program'], ['sold', 9, 'breeding_stock'],
    ['missing', 4, 'escaped'], ['active', 1, 'other'],
  ])('%s offers %i choices starting with %s', (status, length, first) => {
    const list = reasonsFor(status, 'goat');
    expect(list).toHaveLength(length);
    expect(list[0]!.code).toBe(first);
    expect(list.at(-1)!.code).toBe('other');
  });
});

describe('breedsFor', () => {
  it('adds the farm breeds once ignoring case, leaves out Mixed and sorts', () => {
    const list = breedsFor('bison', { bison: ['plains bison', 'Woolly', 'mixed', 'woolly'] });
    expect(list).toEqual(['Plains bison', 'Wood bison', 'Woolly']);
  });
  it('gives only the farm breeds for a species without built-in ones', () => {
    expect(breedsFor('yak', { yak: ['Tibetan'] })).toEqual(['Tibetan']);
    expect(breedsFor('yak')).toEqual([]);
  });
  it('sorts the built-in list', () => {
    const goats = breedsFor('goat');
    expect(goats).toHaveLength(16);
    expect(goats).toEqual([...goats].sort((a, b) => a.localeCompare(b)));
  });
});
