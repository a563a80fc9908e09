import { describe, expect, it } from 'vitest';
import { BREEDS, LOSS_REASONS, POULTRY_KINDS, SPECIES_IDS, SPECIES_PACKS } from '../../../../web/animals/species';

describe('frozen tables', () => {
  it('refuses writes to packs, their milestones and the vocabularies', () => {
    const rabbit = SPECIES_PACKS.rabbit as unknown as Record<string, unknown>;
    expect(() => { rabbit['label'] = 'Hares'; }).toThrow(TypeError);
    expect(() => { (SPECIES_PACKS as unknown as Record<string, unknown>)['yak'] = {}; }).toThrow(TypeError);
    const milestone = SPECIES_PACKS.goat.milestones[0] as unknown as Record<string, unknown>;
    expect(() => { milestone['offset'] = 1; }).toThrow(TypeError);
    const overrides = SPECIES_PACKS.cattle.reproduction.gestation_days.breed_overrides as Record<string, number>;
    expect(() => { overrides['holstein'] = 200; }).toThrow(TypeError);
    expect(() => { (SPECIES_PACKS.equine.reproduction.gestation_days.breed_ranges!['donkey'] as unknown as number[])[0] = 1; }).toThrow(TypeError);
    expect(() => { (BREEDS.goat as string[]).push('Yak'); }).toThrow(TypeError);
    expect(() => { (LOSS_REASONS as string[]).pop(); }).toThrow(TypeError);
    expect(() => { (POULTRY_KINDS[0] as { label: string }).label = 'Hens'; }).toThrow(TypeError);
  });
});

describe('pack contents read by other screens', () => {
  it('keeps the species id as the map key and version 0.2', () => {
    for (const id of SPECIES_IDS) expect([SPECIES_PACKS[id].species, SPECIES_PACKS[id].version]).toEqual([id, '0.2']);
  });
  it('gives an overdue reminder title to every pack but poultry, bee and pigeon', () => {
    const silent = SPECIES_IDS.filter((id) => SPECIES_PACKS[id].overdue.title === '');
    expect(silent).toEqual(['poultry', 'bee', 'pigeon']);
  });
  it('has incubation quirks: waterfowl cooling, pigeon without lockdown', () => {
    const table = SPECIES_PACKS.poultry.incubation!;
    expect(Object.keys(table).filter((k) => table[k]!.cooling_from !== undefined)).toEqual(['duck', 'muscovy', 'goose']);
    expect(SPECIES_PACKS.pigeon.incubation!['pigeon']!.lockdown).toBeNull();
    for (const kind of Object.values(table)) expect(kind.lockdown).toBeLessThan(kind.days);
  });
  it('marks queens by the last digit of the year and letters goat years 2019-2032 without G, I, O, Q, U', () => {
    expect(SPECIES_PACKS.bee.biology!.queen_colour['6']).toBe('white');
    const letters = SPECIES_PACKS.goat.id_patterns.year_letters!;
    expect(Object.keys(letters)).toEqual(Array.from({ length: 14 }, (_, i) => String(2019 + i)));
    expect(Object.values(letters).filter((l) => 'GIOQU'.includes(l))).toEqual([]);
  });
  it('has castrated words only where the species has one', () => {
    expect(SPECIES_IDS.filter((id) => SPECIES_PACKS[id].words.castrated)).toEqual(['goat', 'sheep', 'cattle', 'swine', 'camelid', 'equine', 'bison']);
  });
});
