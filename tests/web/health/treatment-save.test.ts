import { describe, expect, test } from 'vitest';
import type { AppState } from '../../../web/core/state/app-state';
import type { Unit } from '../../../web/core/state/unit-types';
import { LABEL_PRODUCTS } from '../../../web/health/labels';
import { labelBoxHtml } from '../../../web/health/treatment/label-box';
import { listOffer } from '../../../web/health/treatment/list-offer';
import { treatmentFormBody } from '../../../web/health/treatment/treatment-form-body';
import { pickerGroups, readPick, type Pick } from '../../../web/health/treatment/product-picker';
import { BAD_COST, BAD_TREATMENT_WITHDRAWAL, NO_EGGS, NO_MEAT, NO_MILK, NO_PRODUCT, NO_VET, NOT_LACTATING_MILK, SAY_WHY, TICK_TO_SAVE, treatmentSaveStep, type SavePresses, type TreatmentDraft } from '../../../web/health/treatment/treatment-save';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-11-20T12:00:00.000Z';
const add = (uid: string, data: Record<string, unknown>) => ev('unit.add', { uid, kind: 'animal', status: 'active', ...data }, 'pc1', AT);

const farm: AppState = stateOf(
  add('doe', { species: 'goat', sex: 'F', purpose: 'Dairy', name: 'Daisy', owner: 'kid1' }),
  add('buck', { species: 'goat', sex: 'M', name: 'Billy' }),
  add('ewe', { species: 'sheep', sex: 'F', purpose: 'meat', name: 'Wooly' }),
  add('cow', { species: 'cattle', sex: 'F', purpose: 'dairy', name: 'Bess' }),
  add('steer', { species: 'cattle', sex: 'M', purpose: 'beef', name: 'Beefy' }),
  add('dog', { species: 'dog', sex: 'M', name: 'Rex' }),
  add('hive', { species: 'bee', kind: 'colony', name: 'Hive 1' }),
  add('hens', { species: 'poultry', kind: 'group', name: 'Hens' }),
  ev('myprod.set', { id: 'p1', name: 'Ivomec drench', active: 'ivermectin', route: 'oral', dose: '3 mL', meat_days: 14, milk_hours: null, egg_days: null, vet: 'Dr. Lee', species: ['goat'], speciesSet: true }, 'pc1', AT),
  ev('myprod.set', { id: 'p2', name: 'Wound spray', active: '', route: 'topical', dose: 'spray', meat_days: 0, milk_hours: 0, egg_days: null, vet: '', species: [], speciesSet: true }, 'pc1', AT),
);

const unit = (uid: string): Unit => farm.units.get(uid)!;
const rowOf = (name: string, species: string): Pick => {
  const index = LABEL_PRODUCTS.findIndex((r) => r.name === name && r.species.includes(species));
  expect(index).toBeGreaterThanOrEqual(0);
  return readPick(farm, String(index));
};

function draft(pick: Pick, boxes: Partial<TreatmentDraft> = {}): TreatmentDraft {
  const row = pick.kind === 'label' ? pick.row : null;
  return {
    tid: 't1', date: '2026-12-01', pick, name: row?.name ?? '', active: row?.active ?? '', reason: '', dose: '', route: '',
    meat: '', milk: '', egg: '', hiveDays: '', hiveWait: '', supers: false, vet: '', why: '', note: '', cost: '',
    notMilk: false, notLay: false, snapshot: null, ...boxes,
  };
}

const pressed: SavePresses = { reminded: true, fdaShown: true, fdaTicked: true };
const first: SavePresses = { reminded: false, fdaShown: false, fdaTicked: false };

describe('the save rules', () => {
  const safeGoat = (): Pick => rowOf('Safe-Guard Suspension (goat dose)', 'goat');

  test.each([
    ['a dairy doe, Safe-Guard goat dose, milk empty: the not-lactating alert and the tick', 'doe', () => draft(safeGoat(), { meat: '6' }),
      { step: 'alert', text: NOT_LACTATING_MILK, show: 'notMilk' }],
    ['the same product for a sheep is extra-label: a vet first', 'ewe', () => draft(rowOf('Safe-Guard Suspension (goat dose)', 'goat')),
      { step: 'alert', text: NO_VET }],
    ['then the meat time', 'ewe', () => draft(safeGoat(), { vet: 'Dr. Lee' }), { step: 'alert', text: NO_MEAT }],
    ['then, a ewe of a milk species used extra-label, the milk question', 'ewe', () => draft(safeGoat(), { vet: 'Dr. Lee', meat: '10' }),
      { step: 'alert', text: NO_MILK, show: 'notMilk' }],
    ['a buck never gets the milk question', 'buck', () => draft(safeGoat(), { meat: '6' }), 'save'],
    ['no product at all', 'buck', () => draft({ kind: 'none' }), { step: 'alert', text: NO_PRODUCT }],
    ['Baytril 100 for a goat: the FDA warning with Fluoroquinolones', 'buck', () => draft(rowOf('Baytril 100', 'cattle'), { meat: '28', vet: 'x' }),
      { step: 'fda', groups: ['Fluoroquinolones'] }],
    ['a labeled meat time changed from 6 to 8 wants a reason', 'buck', () => draft(safeGoat(), { meat: '8' }), { step: 'alert', text: SAY_WHY, show: 'why' }],
    ['with a reason it saves', 'buck', () => draft(safeGoat(), { meat: '8', why: "vet's orders" }), 'save'],
    ['"1e3" in a withdrawal box', 'buck', () => draft(safeGoat(), { meat: '1e3' }), { step: 'alert', text: BAD_TREATMENT_WITHDRAWAL }],
    ['"0x10" in the hive box', 'hive', () => draft(rowOf('Apivar', 'bee'), { hiveDays: '0x10' }), { step: 'alert', text: BAD_TREATMENT_WITHDRAWAL }],
    ['"-1" milk hours', 'doe', () => draft(safeGoat(), { meat: '6', milk: '-1' }), { step: 'alert', text: BAD_TREATMENT_WITHDRAWAL }],
    ['"1e3" as a cost', 'buck', () => draft(safeGoat(), { meat: '6', cost: '1e3' }), { step: 'alert', text: BAD_COST }],
    // 309 digits read as Infinity and were stored as null: a treatment with no meat hold at all.
    ['a meat time of 309 digits', 'buck', () => draft(safeGoat(), { meat: '9'.repeat(309), why: 'typed' }), { step: 'alert', text: BAD_TREATMENT_WITHDRAWAL }],
    ['a milk time of 309 digits', 'doe', () => draft(safeGoat(), { meat: '6', milk: '9'.repeat(309), why: 'typed' }), { step: 'alert', text: BAD_TREATMENT_WITHDRAWAL }],
    ['a cost of 309 digits', 'buck', () => draft(safeGoat(), { meat: '6', cost: '9'.repeat(309) }), { step: 'alert', text: BAD_COST }],
    ['hens given a product with no label: the vet, then the meat time, then eggs', 'hens', () => draft({ kind: 'other' }, { name: 'Tylan', vet: 'Dr. Lee', meat: '5' }),
      { step: 'alert', text: NO_EGGS, show: 'notLay' }],
    ['a dog: no withdrawal questions at all', 'dog', () => draft({ kind: 'other' }, { name: 'Baytril' }), 'save'],
  ] as const)('%s', (_case, uid, make, want) => {
    const step = treatmentSaveStep(make(), unit(uid), pressed.fdaShown && (want as { step?: string }).step === 'fda' ? { ...pressed, fdaShown: false } : pressed);
    if (want === 'save') expect(step.step).toBe('save');
    else expect(step).toEqual(want);
  });

  test('the first press shows the dose reminder; a farm product saved as it filled skips it, a changed meat time does not', () => {
    const mine = readPick(farm, 'my:p1');
    const snapshot = { dose: '3 mL', worked: false, meat: '14', milk: '', egg: '', vet: 'Dr. Lee' };
    const filled = draft(mine, { name: 'Ivomec drench', active: 'ivermectin', dose: '3 mL', meat: '14', vet: 'Dr. Lee', snapshot });
    expect(treatmentSaveStep(draft(safeGoat(), { meat: '6' }), unit('buck'), first)).toEqual({ step: 'reminder' });
    expect(treatmentSaveStep(filled, unit('buck'), first).step).toBe('save');
    expect(treatmentSaveStep({ ...filled, meat: '20' }, unit('buck'), first)).toEqual({ step: 'reminder' });
    expect(treatmentSaveStep({ ...filled, snapshot: { ...snapshot, worked: true } }, unit('buck'), first)).toEqual({ step: 'reminder' });
  });

  test('the FDA warning needs the tick on a later press', () => {
    const d = draft(rowOf('Baytril 100', 'cattle'), { meat: '28', vet: 'x' });
    expect(treatmentSaveStep(d, unit('buck'), { reminded: true, fdaShown: true, fdaTicked: false })).toEqual({ step: 'alert', text: TICK_TO_SAVE });
    expect(treatmentSaveStep(d, unit('buck'), pressed).step).toBe('save');
  });

  test('Sulmet: labeled for a dairy cow still meets the sulfonamide rule; for a steer it saves as labeled', () => {
    const sulmet = rowOf('Sulmet (sulfamethazine)', 'cattle');
    expect(treatmentSaveStep(draft(sulmet, { meat: '10' }), unit('cow'), { reminded: true, fdaShown: false, fdaTicked: false }))
      .toEqual({ step: 'fda', groups: ['Sulfonamides'] });
    const steer = treatmentSaveStep(draft(sulmet, { meat: '10' }), unit('steer'), { ...first, reminded: true });
    expect(steer.step).toBe('save');
    if (steer.step === 'save') expect(steer.treat).toMatchObject({ product: 'Sulmet (sulfamethazine)', meat_days: 10, extraLabel: false, not_lactating: true });
  });

  test('labeled ceftiofur for a dairy cow stays silent; the same given to a goat extra-label is not on the goat list either', () => {
    const naxcel = rowOf('Naxcel', 'cattle');
    const step = treatmentSaveStep(draft(naxcel, { meat: '4', milk: '0' }), unit('cow'), { reminded: true, fdaShown: false, fdaTicked: false });
    expect(step.step).toBe('save');
  });

  test('Not in milk saves notMilk and no milk time; a typed milk time saves no notMilk', () => {
    const ticked = treatmentSaveStep(draft(safeGoat(), { meat: '6', notMilk: true }), unit('doe'), pressed);
    expect(ticked.step).toBe('save');
    if (ticked.step !== 'save') return;
    expect(ticked.records).toEqual([{ kind: 'treat', data: {
      tid: 't1', uids: ['doe'], date: '2026-12-01', product: 'Safe-Guard Suspension (goat dose)', active: 'fenbendazole', reason: '',
      dose: '', route: 'oral', meat_days: 6, milk_hours: null, egg_days: null, not_lactating: true, honey: null, extraLabel: false,
      vet: '', overrideReason: '', note: '', notMilk: true,
    } }]);
    const typed = treatmentSaveStep(draft(safeGoat(), { meat: '6', milk: '96', why: 'vet', notMilk: true }), unit('doe'), pressed);
    expect(typed.step === 'save' && typed.treat).toMatchObject({ milk_hours: 96 });
    expect(typed.step === 'save' && 'notMilk' in typed.treat).toBe(false);
  });

  test.each([
    ['Apivar as the label gives it', { }, { supers: false, days: 42, max_days: 56, wait_after: 14 }],
    ['typed times win', { hiveDays: '30', hiveWait: '7' }, { supers: false, days: 30, max_days: 56, wait_after: 7 }],
  ] as const)('a hive rule: %s', (_case, boxes, honey) => {
    const step = treatmentSaveStep(draft(rowOf('Apivar', 'bee'), boxes), unit('hive'), pressed);
    expect(step.step === 'save' && step.treat.honey).toEqual(honey);
  });

  test('a hive treatment with nothing typed and no label rule keeps no hive rule, so its time shows as not entered', () => {
    const step = treatmentSaveStep(draft({ kind: 'other' }, { name: 'Oxalic acid' }), unit('hive'), pressed);
    expect(step.step === 'save' && step.treat).toMatchObject({ honey: null, meat_days: null, milk_hours: null, egg_days: null });
    const supersOn = treatmentSaveStep(draft({ kind: 'other' }, { name: 'Oxalic acid', supers: true }), unit('hive'), pressed);
    expect(supersOn.step === 'save' && supersOn.treat.honey).toEqual({ supers: true, days: 0, max_days: null, wait_after: 0 });
  });

  test.each([
    ['$25', [{ kind: 'money.set', data: { mid: 'treat-t1', pid: 'kid1', date: '2026-12-01', kind: 'expense', category: 'vet / medicine', amount: 25, uid: 'doe', note: 'Safe-Guard Suspension (goat dose)', src: 'treat' } }]],
    ['$1,250.50', [{ kind: 'money.set', data: expect.objectContaining({ amount: 1250.5 }) }]],
    ['0', []],
    ['', []],
  ] as const)('a cost of "%s" adds its expense in the same append', (cost, money) => {
    const step = treatmentSaveStep(draft(safeGoat(), { meat: '6', notMilk: true, cost }), unit('doe'), pressed);
    expect(step.step === 'save' && step.records.slice(1)).toEqual(money);
  });
});

describe('the picker and the farm list', () => {
  test('groups for a goat: own products first, then labeled, then extra-label; a row value is its index', () => {
    const groups = pickerGroups(farm, 'goat');
    expect(groups.map((g) => g.label)).toEqual([
      "Your farm's products - Goats", 'Labeled for Goats', 'Not labeled for Goats - vet only (Extra-label)',
    ]);
    expect(groups[0]!.options.map((o) => o.text)).toEqual(['Ivomec drench (ivermectin) - Goats', 'Wound spray']);
    const labeled = groups[1]!.options.find((o) => o.text === 'Safe-Guard Suspension (goat dose) (fenbendazole)')!;
    expect(LABEL_PRODUCTS[Number(labeled.value)]!.name).toBe('Safe-Guard Suspension (goat dose)');
    expect(pickerGroups(farm, 'sheep')[1]!.label).toBe("Your farm's products - Other animals");
  });

  test.each([
    ['a new name from no list opens the add form', () => draft({ kind: 'other' }, { name: 'Goat tonic', dose: '≈3 mL', meat: '21' }), 'buck',
      { kind: 'add', prefill: expect.objectContaining({ name: 'Goat tonic', dose: '3 mL', meat_days: 21, species: ['goat'] }) }],
    ['a label name typed under Other is not offered', () => draft({ kind: 'other' }, { name: 'apivar' }), 'buck', { kind: 'none' }],
    ['a goat product given to a sheep asks for a separate one', () => draft(readPick(farm, 'my:p1'), { name: 'Ivomec drench' }), 'ewe',
      expect.objectContaining({ kind: 'separate' })],
  ] as const)('%s', (_case, make, uid, want) => {
    expect(listOffer(farm, make(), unit(uid), '2026-12-01')).toEqual(want);
  });

  test('a product with no species gets this one at once; changed values are offered to keep', () => {
    const snapshot = { dose: 'spray', worked: false, meat: '0', milk: '0', egg: '', vet: '' };
    const offer = listOffer(farm, draft(readPick(farm, 'my:p2'), { name: 'Wound spray', dose: 'spray', meat: '2', milk: '0', snapshot }), unit('doe'), '2026-12-01');
    expect(offer).toMatchObject({
      kind: 'keep',
      now: { kind: 'myprod.set', data: { id: 'p2', species: ['goat'] } },
      changed: { kind: 'myprod.set', data: { id: 'p2', dose: 'spray', meat_days: 2, milk_hours: 0, egg_days: null, vet: '', entered: '2026-12-01' } },
    });
  });
});

describe('the dialog for each kind of animal', () => {
  const label = (uid: string, pick: Pick) => labelBoxHtml(pick, unit(uid), null, '2026-12-01').replace(/<[^>]+>/g, '');

  test.each([
    ['dog', ['Not a food animal - No withdrawal needed.'], ['tMeat', 'tMilk', 'tEgg', 'tHDays']],
    ['hens', ['Meat withdrawal (Days)', 'Egg withdrawal (Days)', 'Not laying (no egg hold)'], ['tMilk', 'tHDays']],
    ['doe', ['Meat withdrawal (Days)', 'Milk withdrawal (Hours)', 'Not in milk (no milk hold)'], ['tEgg', 'tHDays']],
    ['hive', ['Days in the hive', 'Wait after (Days) before honey supers', 'Label allows honey supers ON during treatment'], ['tMeat', 'tMilk', 'tEgg']],
  ] as const)('%s: its boxes', (uid, words, absent) => {
    const html = treatmentFormBody(farm, unit(uid), '2026-12-01') + labelBoxHtml({ kind: 'none' }, unit(uid), null, '2026-12-01');
    for (const w of words) expect(html).toContain(w);
    for (const id of absent) expect(html).not.toContain(`id="${id}"`);
  });

  test('the label box: a labeled row, an extra-label row, a farm product', () => {
    expect(label('doe', rowOf('Safe-Guard Suspension (goat dose)', 'goat'))).toContain("Label: not for lactating dairy animals - She's marked dairy");
    expect(label('ewe', rowOf('Safe-Guard Suspension (goat dose)', 'goat'))).toContain("Extra-label use: only under a vet's direction; the vet sets the withdrawal (FARAD).");
    expect(label('ewe', rowOf('Safe-Guard Suspension (goat dose)', 'goat'))).not.toContain("She's marked dairy");
    expect(label('buck', readPick(farm, 'my:p1'))).toBe(
      "Ivomec drench - From your list: the shaded boxes are what you entered on Nov 20. Check they still apply - change any of them for this time." +
      "Extra-label use: only under a vet's direction; the vet sets the withdrawal (FARAD).");
  });
});
