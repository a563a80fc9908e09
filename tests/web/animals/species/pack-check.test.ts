import { describe, expect, it } from 'vitest';
import { checkSpeciesPacks, SPECIES_PACKS, type SpeciesPack } from '../../../../web/animals/species';

type Mutable<T> = { -readonly [K in keyof T]: Mutable<T[K]> };

describe('checkSpeciesPacks', () => {
  it('finds nothing in the shipped packs', () => {
    expect(checkSpeciesPacks()).toEqual([]);
  });

  it('reports a window that misses its day, an undeclared anchor and a breed out of range, in order', () => {
    const packs = structuredClone(SPECIES_PACKS) as unknown as Mutable<Record<string, SpeciesPack>>;
    const rabbit = packs['rabbit']!;
    rabbit.milestones[4]!.offset = -12; // rb_feed_increase, window -10 to -5
    rabbit.milestones[5]!.anchor = 'nest_day';
    rabbit.milestones[6]!.anchor = 'rb_due'; // another milestone of the pack is a valid anchor
    packs['goat']!.reproduction.gestation_days.breed_overrides['pygmy'] = 139;
    packs['cattle']!.reproduction.gestation_days.breed_overrides['jersey'] = 295; // within the pack, outside its own range

    expect(checkSpeciesPacks(packs)).toEqual([
      'rabbit/rb_feed_increase: day -12 is outside its window -10--5',
      'rabbit/rb_nest_box_in: anchor "nest_day" is not declared',
      'goat: breed pygmy (139 d) is outside 140-155',
      'cattle: breed jersey (295 d) is outside 268-292',
    ]);
  });
});
