import { describe, expect, test } from 'vitest';
import { addDraft, addKinds } from '../../../web/animals/add/add-kinds';
import { registerAddForm } from '../../../web/animals/add/add-forms';
import { correctChoice, offeredKinds } from '../../../web/animals/add/add-page';
import { animalForm } from '../../../web/animals/add/animal-form';
import { readValues, type FieldValues } from '../../../web/animals/add/read-form';
import { addRecords, editRecords, type FormOutcome } from '../../../web/animals/add/save-records';
import { breedChoice, NEW_BREED_VALUE, type BreedValues } from '../../../web/animals/breed-picker/breed-choice';
import { breedOptions } from '../../../web/animals/breed-picker/breed-picker';
import { nextTag } from '../../../web/animals/tags';
import { pricePaidEvent } from '../../../web/animals/money/price-paid';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { AppState } from '../../../web/core/state/app-state';
import { atMin, ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const TODAY = '2026-06-15';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>): LogEvent => ev(kind, data, 'pc', atMin(AT, minute++));
const add = (uid: string, species: string, more: Record<string, unknown> = {}) => e('unit.add', { uid, species, ...more });

/** The state after the records were written, as the store would apply them. */
const after = (state: AppState, records: readonly NewRecord[]): AppState =>
  rebuildState([...state.log, ...records.map((r) => e(r.kind, r.data))]);

const picker = (more: Partial<BreedValues> = {}): BreedValues => ({ species: 'goat', selected: '', typed: '', rows: [], ...more });
const row = (breed: string, side = '?', typed = '') => ({ breed, side, typed });

describe('readBreedPicker', () => {
  const custom = { goat: ['Mini Nubian'] };
  test.each([
    ['a listed breed', picker({ selected: 'Boer' }), { breed: 'Boer', breedMix: null, newBreeds: [] }],
    ['not set', picker(), { breed: '', breedMix: null, newBreeds: [] }],
    ['a new name, white space tidied', picker({ selected: NEW_BREED_VALUE, typed: '  Golden   Guernsey ' }),
      { breed: 'Golden Guernsey', breedMix: null, newBreeds: ['Golden Guernsey'] }],
    ['a typed name the list has in another case', picker({ selected: NEW_BREED_VALUE, typed: 'mini nubian' }),
      { breed: 'mini nubian', breedMix: null, newBreeds: [] }],
    ['a mix of three with a new breed typed twice and an empty row', picker({
      selected: 'Mixed',
      rows: [row('Nubian', 'dam'), row(NEW_BREED_VALUE, 'sire', 'Arapawa'), row(''), row(NEW_BREED_VALUE, '?', 'arapawa ')],
    }), { breed: 'Mixed', breedMix: [{ breed: 'Nubian', side: 'dam' }, { breed: 'Arapawa', side: 'sire' }, { breed: 'arapawa', side: '?' }], newBreeds: ['Arapawa'] }],
  ])('%s', (_name, values, choice) => {
    expect(breedChoice(values, custom)).toEqual(choice);
  });
  test.each([
    ['an empty new name', picker({ selected: NEW_BREED_VALUE, typed: '   ' }), "Type the new breed's name (Or pick one from the list)"],
    ['a mix with one filled row', picker({ selected: 'Mixed', rows: [row('Boer'), row(''), row(NEW_BREED_VALUE, '?', ' ')] }), 'A mix needs at least 2 breeds'],
  ])('%s throws', (_name, values, message) => {
    expect(() => breedChoice(values, custom)).toThrow(message);
  });
  test('a breed the list lacks comes first, selected; "Mixed" never as a listed name', () => {
    const html = breedOptions('goat', 'Imported Cross', true, { goat: ['MIXED'] });
    expect(html.indexOf('Imported Cross')).toBeLessThan(html.indexOf('Alpine'));
    expect(html).toContain('<option value="Imported Cross" selected>');
    expect(html.match(/>MIXED</g)).toBeNull();
  });
});

describe('readAnimalForm: its checks in order, the first failing one told', () => {
  const ALL_BAD: FieldValues = { fBirth: '13/45/2026', fRebreed: '400', fPS: 'soon', fAcq: 'x' };
  const badPicker = picker({ selected: NEW_BREED_VALUE });
  test.each([
    [ALL_BAD, badPicker, 'Type the date like 10/25/2026 (Or tap 📅).', '#fBirth'],
    [{ ...ALL_BAD, fBirth: '07/01/2026' }, badPicker, 'Rebreed days: a number from 0 to 365 (Or blank for the farm default).', '#fRebreed'],
    [{ ...ALL_BAD, fBirth: '07/01/2026', fRebreed: '' }, badPicker, 'Type the date like 03/01/2026.', '#fPS'],
    [{ fBirth: '07/01/2026', fAcq: '31/01/2026' }, badPicker, 'Type the date like 03/01/2026.', '#fAcq'],
    [{ fBirth: '07/01/2026' }, badPicker, "Type the new breed's name (Or pick one from the list)", '#fBreedNew'],
    [{ fBirth: '07/01/2026' }, picker(), 'That date is in the future.', '#fBirth'],
  ])('%o', (fields, breed, alert, field) => {
    expect(readValues({ fields, breed }, TODAY, {})).toEqual({ alert, field });
  });
  test.each([
    ['0', 0], ['365', 365], ['', null], ['400', 'refused'], ['two', 'refused'], ['-1', 'refused'], ['3.5', 'refused'],
  ])('rebreed days "%s"', (typed, stored) => {
    const read = readValues({ fields: { fRebreed: typed }, breed: null }, TODAY, {});
    expect('alert' in read ? 'refused' : read.fields.rebreedDays).toBe(stored);
  });
  test('fields read as their kinds; a field the form lacks is not read', () => {
    const read = readValues({
      fields: { fName: ' Daisy ', fSex: 'X', fPurpose: 'Dairy', fCount: 'lots', fGest: '0', fDam: '', fEst: '1', fCol: 'Red', fBrd: '' },
      breed: picker({ selected: NEW_BREED_VALUE, typed: 'Arapawa' }),
    }, TODAY, {});
    expect(read).toEqual({
      fields: { name: 'Daisy', sex: 'U', purpose: 'dairy', count: 0, gestation: null, dam: null, birthEst: true, color: 'Red', breeder: '', breed: 'Arapawa', breedMix: null },
      first: [{ kind: 'breed.custom', data: { species: 'goat', name: 'Arapawa' } }],
    });
  });
});

const outcome = (fields: Record<string, unknown>, more: Partial<FormOutcome> = {}): FormOutcome =>
  ({ fields, first: [], price: null, proposal: null, ...more });

describe('adding', () => {
  test.each([
    ['a tag only', 'animal', { name: '', tag: 'T7' }, 'Added T7'],
    ['neither', 'animal', { name: '', tag: '' }, 'Give it a name or a tag.'],
    ['a tag of an active goat', 'animal', { name: 'New', tag: 'v1' }, 'Tag v1 is already used by Daisy'],
    ['a tag of a sold goat', 'animal', { name: 'New', tag: 'S1' }, 'Added New'],
    ['a tag of an active sheep', 'animal', { name: 'New', tag: 'E1' }, 'Added New'],
    ['a nameless group', 'group', { name: '' }, 'Added Litter'],
  ])('%s', (_name, kind, fields, told) => {
    const state = stateOf(add('d', 'goat', { name: 'Daisy', tag: 'V1' }), add('s', 'goat', { tag: 'S1' }),
      e('unit.status', { uid: 's', status: 'sold' }), add('e', 'sheep', { tag: 'E1' }));
    const result = addRecords(state, 'goat', kind, outcome(fields), 'new', TODAY);
    expect('alert' in result ? result.alert : result.toast).toBe(told);
  });
  test('a nameless hive when the farm had one colony, since removed: Hive 2', () => {
    const state = stateOf(add('h1', 'bee', { kind: 'colony', name: 'Hive 1' }), e('unit.remove', { uid: 'h1' }));
    const result = addRecords(state, 'bee', 'colony', outcome({ name: '' }), 'h2', TODAY);
    expect('records' in result && after(state, result.records).units.get('h2')?.name).toBe('Hive 2');
  });
  test('the proposed tag stores its counter, so the next proposal is one higher; another tag stores none', () => {
    const state = stateOf(e('farm.set', { herdPrefix: 'HS' }));
    const proposal = nextTag(state, 'rabbit', TODAY)!;
    const taken = addRecords(state, 'rabbit', 'animal', outcome({ tag: proposal.tag }, { proposal }), 'r1', TODAY);
    expect('records' in taken && taken.records[0]!.data).toMatchObject({ tag: 'HS1', seqKey: 'rabbit', seqUsed: 1 });
    const next = after(state, 'records' in taken ? taken.records : []);
    expect(nextTag(next, 'rabbit', TODAY)!.tag).toBe('HS2');
    const typed = addRecords(state, 'rabbit', 'animal', outcome({ tag: 'HS7' }, { proposal }), 'r2', TODAY);
    expect('records' in typed && typed.records[0]!.data).not.toHaveProperty('seqKey');
  });
  test('one batch: the typed breeds, the record, then its purchase dated when it came', () => {
    const first = [{ kind: 'breed.custom', data: { species: 'goat', name: 'Arapawa' } }];
    const result = addRecords(stateOf(), 'goat', 'animal', outcome({ name: 'A', acquired: '2026-05-02', owner: null }, { first, price: '$1,250' }), 'g1', TODAY);
    expect('records' in result && result.records.map((r) => r.kind)).toEqual(['breed.custom', 'unit.add', 'money.set']);
    expect('records' in result && result.records[2]!.data).toMatchObject({ mid: 'buy-g1', amount: 1250, date: '2026-05-02', category: 'animal purchase', src: 'buy' });
  });
  test('drafts: a female, 10 head for a flock, 6 for another group, 1 otherwise', () => {
    expect([addDraft('poultry', 'group'), addDraft('goat', 'group'), addDraft('goat', 'animal')].map((d) => [d.sex, d.count]))
      .toEqual([['F', 10], ['F', 6], ['F', 1]]);
  });
});

describe('editing', () => {
  const state = stateOf(
    add('d', 'goat', { name: 'Daisy', tag: 'V1', rebreedDays: 21 }), add('p', 'goat', { name: 'Pepper', tag: 'V2' }),
    e('money.set', { mid: 'buy-d', kind: 'expense', category: 'animal purchase', amount: 300, uid: 'd', src: 'buy' }),
  );
  const daisy = state.units.get('d')!;
  const edit = (fields: Record<string, unknown>, more: Partial<FormOutcome> = {}) => editRecords(state, daisy, outcome(fields, more), TODAY);
  test.each([
    ['nothing changed', { name: 'Daisy', tag: 'V1', color: '', dam: null, breedMix: null }, '300', []],
    ['a missing value read as null', { gestation: null, owner: null }, null, []],
    ['rebreed days 0', { rebreedDays: 0 }, null, [['unit.edit', { uid: 'd', fields: { rebreedDays: 0 } }]]],
    ['a cleared price', { name: 'Daisy' }, ' ', [['money.set', { mid: 'buy-d', removed: true }]]],
  ])('%s', (_name, fields, price, records) => {
    const result = edit(fields, { price });
    expect('records' in result && result.records.map((r) => [r.kind, r.data])).toEqual(records);
  });
  test('a tag of another active goat is refused; its own tag is not', () => {
    expect(edit({ tag: 'v2' })).toEqual({ alert: 'Tag v2 is already used by Pepper', field: '#fTag' });
    expect(edit({ tag: 'V1' })).toMatchObject({ records: [] });
  });
  test('a cleared price removes the purchase from the money records', () => {
    const result = edit({}, { price: '' });
    expect('records' in result && after(state, result.records).money.has('buy-d')).toBe(false);
  });
});

describe('pricePaidEvent', () => {
  const state = stateOf(e('money.set', { mid: 'buy-a', kind: 'expense', amount: 250, uid: 'a', src: 'buy' }));
  test.each([
    ['blank with a purchase', 'a', '', { mid: 'buy-a', removed: true }],
    ['blank without one', 'b', '', null],
    ['the same price', 'a', '$250.00', null],
    ['zero', 'b', '0', null],
    ['a word', 'b', 'free', null],
    ['a new price, no date: today', 'a', '275', { mid: 'buy-a', amount: 275, date: TODAY, pid: 'kid1', note: 'Price paid' }],
  ])('%s', (_name, uid, typed, data) => {
    const record = pricePaidEvent(state, { uid, owner: 'kid1', acquired: null }, typed, TODAY);
    if (data === null) expect(record).toBeNull();
    else expect(record?.data).toMatchObject(data);
  });
});

describe('the form by kind', () => {
  const fieldIds = (html: string) => [...html.matchAll(/ id="(f[A-Za-z0-9]+)"/g)].map((m) => m[1]);
  const farm = stateOf(e('farm.set', { name: 'Hillside' }));
  test.each([
    ['eggs', addDraft('poultry', 'eggs'), ['fName', 'fSub', 'fBirth', 'fCount', 'fLoc']],
    ['a hive', addDraft('bee', 'colony'), ['fName', 'fSub', 'fBreedSel', 'fBreedNew', 'fMix', 'fMixAdd', 'fBirth', 'fLoc', 'fPurpose']],
    ['a flock', addDraft('poultry', 'group'),
      ['fName', 'fCount', 'fSub', 'fBreedSel', 'fBreedNew', 'fMix', 'fMixAdd', 'fBirth', 'fLoc', 'fPurpose', 'fAcq', 'fOwn', 'fPaid']],
    ['a litter', addDraft('rabbit', 'group'),
      ['fName', 'fCount', 'fBreedSel', 'fBreedNew', 'fMix', 'fMixAdd', 'fBirth', 'fLoc', 'fPurpose', 'fAcq', 'fOwn', 'fPaid', 'fDam', 'fSireU']],
    ['a rabbit doe', addDraft('rabbit', 'animal'),
      ['fName', 'fTag', 'fNext', 'fTagNote', 'fTag2', 'fSex', 'fBreedSel', 'fBreedNew', 'fMix', 'fMixAdd', 'fBirth', 'fEst', 'fPurpose', 'fLoc',
        'fDam', 'fSireU', 'fCol', 'fReg', 'fGc', 'fLegs', 'fBrd', 'fAcq', 'fOwn', 'fPaid', 'fPS', 'fPE', 'fRebreed', 'fGest']],
  ])('%s', (_name, draft, ids) => {
    expect(fieldIds(animalForm(farm, draft))).toEqual(ids);
  });
  test('defaults: a hive for honey, ten birds in a flock, six in a litter; rebreed chips and Default', () => {
    expect(animalForm(farm, addDraft('bee', 'colony'))).toContain('<option value="honey" selected>Honey</option>');
    expect(animalForm(farm, addDraft('poultry', 'group'))).toMatch(/id="fCount" value="10"/);
    expect(animalForm(farm, addDraft('goat', 'group'))).toMatch(/id="fCount" value="6"/);
    const doe = animalForm(farm, addDraft('rabbit', 'animal'));
    expect([...doe.matchAll(/data-fill="fRebreed" data-v="(\d*)">([^<]*)</g)].map((m) => m[2])).toEqual(['14', '28', '35', '42', '56', 'Default']);
    expect(doe).toContain('placeholder="Blank = Hillside"');
  });
  test('"Whose project" only with an active youth', () => {
    const kids = stateOf(e('person.set', { pid: 'k1', name: 'Sam', role: 'youth' }), e('person.set', { pid: 'k2', name: 'Old', role: 'youth', active: false }));
    const html = animalForm(kids, addDraft('goat', 'animal'));
    expect(html).toContain('<select id="fOwner"><option value="" selected>- Nobody&#39;s -</option><option value="k1">Sam</option></select>');
    expect(animalForm(farm, addDraft('goat', 'animal'))).not.toContain('fOwner');
    // A project whose member is no longer active keeps its owner when the animal is edited.
    const old = { ...addDraft('goat', 'animal'), uid: 'g1', owner: 'k2' };
    expect(animalForm(kids, old)).toContain('<option value="k1">Sam</option><option value="k2" selected>Old</option></select>');
  });
});

describe('the Add page\'s choice', () => {
  test('a remembered species without a pack goes back to rabbit, a kind the species lacks to its first', () => {
    const cases = [{ species: 'yak', kind: 'group' }, { species: 'bee', kind: 'animal' }, { species: 'poultry', kind: 'eggs' }];
    for (const c of cases) correctChoice(c);
    expect(cases).toEqual([{ species: 'rabbit', kind: 'group' }, { species: 'bee', kind: 'colony' }, { species: 'poultry', kind: 'group' }]);
  });
  test('eggs and meat batches are offered once their forms are there', () => {
    expect(offeredKinds('poultry').map((k) => k.kind)).toEqual(['group', 'animal']);
    registerAddForm('eggs', () => undefined);
    expect(offeredKinds('poultry').map((k) => k.kind)).toEqual(['group', 'animal', 'eggs']);
    expect(addKinds('pigeon').map((k) => k.label)).toEqual(['One bird', 'Eggs (a clutch)']);
  });
});
