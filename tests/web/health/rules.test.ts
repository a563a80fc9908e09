import { describe, expect, test } from 'vitest';
import { prohibitedMatches, readsLikeTreatment, TREATMENT_WORDS, treatmentWordMatches, unrecordedTreatment } from '../../../web/health/rules';
import { ev, stateOf } from '../core/support/events';

describe('prohibited drugs', () => {
  test.each<[string, string, boolean, string[]]>([
    ['Baytril', 'goat', false, ['fluoroquinolones']],
    ['enrofloxacin', 'goat', false, ['fluoroquinolones']],
    ['baytril100', 'goat', false, ['fluoroquinolones']],
    ['A180 injection', 'cattle', false, ['fluoroquinolones']],
    ['bute', 'cattle', true, ['phenylbutazone']],
    ['bute', 'cattle', false, []],
    ['bute', 'equine', true, []],
    ['Tribute', 'cattle', true, []],
    ['excede', 'swine', false, ['cephalosporins']],
    ['excede', 'goat', false, []],
    ['Sulmet', 'cattle', true, ['sulfonamides']],
    ['Sulmet', 'swine', true, []],
    ['Excenel with chloramphenicol', 'swine', false, ['chloramphenicol', 'cephalosporins']],
    ['Tamiflu (oseltamivir)', 'poultry', false, ['adamantanes']],
    ['metronidazole', 'rabbit', false, ['nitroimidazoles']],
    ['Draxxin', 'cattle', true, []],
  ])('%j for %s (female dairy: %s)', (text, species, femaleDairy, ids) => {
    expect(prohibitedMatches(text, species, femaleDairy).map((g) => g.id)).toEqual(ids);
  });
});

describe('treatment words', () => {
  test('one sample for every word row, in table order', () => {
    const samples: Array<[string, string, string]> = [
      ['gave CDT 2 ml', 'cdt', '2 ml'],
      ['Safe-Guard 10cc', 'fenbendazole', '10 cc'],
      ['copper bolus 2 g', 'copper', '2 g'],
      ['Ivomec 1 mL', 'ivermectin', '1 mL'],
      ['Cydectin drench 5ml', 'moxidectin', '5 ml'],
      ['Valbazen 4 mls', 'albendazole', '4 mls'],
      ['levamisole 3 CC', 'levamisole', '3 cc'],
      ['Dectomax 2.5 mL', 'doramectin', '2.5 mL'],
      ['Rumatel in the feed', 'morantel', ''],
      ['pen g 5cc', 'penicillin', '5 cc'],
      ['gave 3cc of LA 200', 'oxytetracycline', '3 cc'],
      ['Nuflor 6 ml', 'florfenicol', '6 ml'],
      ['Excenel 2 mL', 'ceftiofur', '2 mL'],
      ['Draxxin 1.1 ml', 'tulathromycin', '1.1 ml'],
      ['Baytril 100 2 ml', 'enrofloxacin', '2 ml'],
      ['Corid in the water', 'amprolium', ''],
      ['Baycox 1 ml', 'toltrazuril', '1 ml'],
      ['Di-Methox 12.5%', 'sulfadimethoxine', ''],
      ['Bo-Se 1 cc', 'selenium', '1 cc'],
      ['vitamin B 2 mL', 'vitb', '2 mL'],
      ['Banamine 2 Cc', 'flunixin', '2 cc'],
      ['Metacam 1 tab', 'meloxicam', '1 tab'],
      ['Dexamethasone 2 mL', 'dexamethasone', '2 mL'],
      ['oxytocin 1 mL', 'oxytocin', '1 mL'],
      ['2 boluses', 'bolus', '2 boluses'],
      ['dewormed today', 'wormer', ''],
      ['rabies shot', 'vaccine', ''],
    ];
    expect(samples.map(([, key]) => key)).toEqual(TREATMENT_WORDS.map(([key]) => key));
    for (const [text, key, dose] of samples) expect([text, readsLikeTreatment(text)?.key, readsLikeTreatment(text)?.dose]).toEqual([text, key, dose]);
  });

  test('a note of LA 200 reads as the LA-200 row; every named treatment is found, in table order', () => {
    expect(readsLikeTreatment('Gave 3cc of LA 200 in the neck')).toMatchObject({ product: 'LA-200 (oxytetracycline)', dose: '3 cc' });
    expect(treatmentWordMatches('LA-200 and Banamine, then wormed her').map((m) => m.key)).toEqual(['oxytetracycline', 'flunixin', 'wormer']);
    expect(readsLikeTreatment('Trimmed hooves, she is fine')).toBeNull();
  });
});

describe('a note that names a treatment never recorded', () => {
  const AT = '2026-06-01T10:00:00.000Z';
  const base = [ev('unit.add', { uid: 'g1', species: 'goat' }, 'pc1', AT), ev('unit.add', { uid: 'g2', species: 'goat' }, 'pc1', AT)];
  const treated = (date: string, uids = ['g1'], product = 'LA-200', active = '') =>
    ev('treat', { tid: `t-${date}-${uids.join()}-${product}`, uids, date, product, active }, 'pc1', AT);
  const NOTE = 'Gave 3cc of LA 200 and some Banamine';

  test.each<[string, ReturnType<typeof ev>[], string | null]>([
    ['LA-200 a day before: only Banamine is missing', [treated('2026-05-31'), treated('2026-06-01', ['g1'], 'Banamine', 'flunixin')], null],
    ['LA-200 a day after, as Noromycin', [treated('2026-06-02', ['g1', 'g2'], 'Noromycin 300', ''), treated('2026-06-01', ['g1'], 'Banamine')], null],
    ['LA-200 two days before', [treated('2026-05-30'), treated('2026-06-01', ['g1'], 'Banamine')], 'oxytetracycline'],
    ['LA-200 for another animal', [treated('2026-06-01', ['g2']), treated('2026-06-01', ['g1'], 'Banamine')], 'oxytetracycline'],
    ['nothing on file', [], 'oxytetracycline'],
  ])('%s', (_case, events, key) => {
    expect(unrecordedTreatment(stateOf(...base, ...events), 'g1', '2026-06-01', NOTE)?.key ?? null).toBe(key);
  });

  test('a voided treatment is not on file', () => {
    const t = treated('2026-06-01');
    const s = stateOf(...base, t, treated('2026-06-01', ['g1'], 'Banamine'), ev('rec.void', { id: t.id }, 'pc1', AT));
    expect(unrecordedTreatment(s, 'g1', '2026-06-01', NOTE)?.product).toBe('LA-200 (oxytetracycline)');
  });

  test('without a treatment word nothing is asked', () => {
    expect(unrecordedTreatment(stateOf(...base), 'g1', '2026-06-01', 'Ate well today')).toBeNull();
  });
});
