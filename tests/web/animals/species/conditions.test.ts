import { describe, expect, it } from 'vitest';
import { conditionHolds, parseCondition, SPECIES_IDS, SPECIES_PACKS, type ConditionSubject } from '../../../../web/animals/species';

describe('parseCondition', () => {
  it('parses every condition in the packs', () => {
    const conditions = SPECIES_IDS.flatMap((id) => SPECIES_PACKS[id].milestones.flatMap((m) => m.condition ?? []));
    expect(conditions.length).toBeGreaterThan(0);
    for (const c of conditions) expect(parseCondition(c), c).not.toBeNull();
  });
  it('splits terms and values', () => {
    expect(parseCondition('sex=F,never_bred')).toEqual([
      { type: 'match', key: 'sex', negated: false, values: ['f'] },
      { type: 'never_bred' },
    ]);
    expect(parseCondition('breed!=Freedom_Ranger|red_ranger')).toEqual([
      { type: 'match', key: 'breed', negated: true, values: ['freedom_ranger', 'red_ranger'] },
    ]);
    expect(parseCondition('')).toEqual([]);
    expect(parseCondition(undefined)).toEqual([]);
  });
  it.each(['colour=red', 'sex=F,age=2', 'sex', 'sex=', 'sex=F|', 'never_bred=yes', 'sex=F,'])('refuses %j', (c) => {
    expect(parseCondition(c)).toBeNull();
    expect(conditionHolds(c, { sex: 'F' })).toBe(false);
  });
});

describe('conditionHolds', () => {
  const doe: ConditionSubject = { sex: 'F', purpose: 'Dairy', breed: 'Nubian', neverBred: false };
  it.each<[string | undefined, ConditionSubject, boolean]>([
    [undefined, doe, true],
    ['sex=F', doe, true],
    ['sex=M', doe, false],
    ['sex=F,purpose=dairy', doe, true],
    ['purpose!=meat', doe, true],
    ['purpose!=meat', { purpose: 'MEAT' }, false],
    ['purpose!=meat', {}, true],
    ['purpose=meat', {}, false],
    ['sex=F,never_bred', doe, false],
    ['sex=F,never_bred', { sex: 'F', neverBred: true }, true],
    ['caslick', {}, true],
    ['breed=cornish_cross', { breed: 'Cornish Cross' }, true],
    ['breed=freedom_ranger|red_ranger', { breed: 'Mixed', breedMix: [{ breed: 'Red Ranger', side: '?' }, { breed: 'Silkie', side: 'dam' }] }, true],
    ['breed=freedom_ranger|red_ranger', { breed: 'Silkie' }, false],
    ['subtype=chicken|bantam', { subtype: 'bantam' }, true],
    ['subtype=chicken|bantam', { subtype: 'duck' }, false],
    ['season!=dormant', { season: 'peak' }, true],
    ['season!=dormant', { season: 'dormant' }, false],
  ])('%j for %j is %s', (condition, subject, holds) => {
    expect(conditionHolds(condition, subject)).toBe(holds);
  });
});
