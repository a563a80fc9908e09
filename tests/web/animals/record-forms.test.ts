import { beforeAll, describe, expect, test } from 'vitest';
import { saleEvent } from '../../../web/animals/money/auto-entries';
import { openBreeding } from '../../../web/core/queries/breeding';
import type { LogEvent } from '../../../web/core/log/event';
import { refusal } from '../../../web/core/kit/refusal';
import type { NewRecord } from '../../../web/core/log/new-record';
import type { AppState } from '../../../web/core/state/app-state';
import { birthFix, birthRecords, shortGestation, type BirthInput, type YoungRow } from '../../../web/animals/forms/birth-records';
import { rowDrafts } from '../../../web/animals/forms/birth-rows';
import { breedingPreview } from '../../../web/animals/forms/breeding-preview';
import { breedingFix, breedingNeedsParent, newBreedingRecords } from '../../../web/animals/forms/breeding-records';
import { milkNotice } from '../../../web/animals/forms/birth-form';
import { statusChoices, statusRecords, type StatusInput } from '../../../web/animals/forms/status-records';
import { weighRecords, type WeighInput } from '../../../web/animals/forms/weigh-records';
import { youngBreed } from '../../../web/animals/forms/young-breed';
import { atMin, ev, stateOf } from '../core/support/events';
import { registerHealthServices } from './support/health-services';

beforeAll(registerHealthServices);

const AT = '2026-05-01T10:00:00.000Z';
const TODAY = '2026-06-15';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>, dev = 'pc'): LogEvent => ev(kind, data, dev, atMin(AT, minute++));
const add = (uid: string, species: string, more: Record<string, unknown> = {}) => e('unit.add', { uid, species, sex: 'F', ...more });
/** The farm after the records are written, as the replay builds it. */
const after = (events: LogEvent[], records: NewRecord[]): AppState =>
  stateOf(...events, ...records.map((r) => e(r.kind, r.data)));
const ids = (): (() => string) => {
  let n = 0;
  return () => `id${++n}`;
};
const unit = (state: AppState, uid: string) => state.units.get(uid)!;

describe('youngBreed', () => {
  const p = (breed: string, breedMix: Array<{ breed: string; side: string }> | null = null) => ({ breed, breedMix });
  test.each([
    ['no sire: her breed', p('Boer'), null, { breed: 'Boer' }],
    ['no sire, no breed: nothing', p(''), null, null],
    ['no sire and her breed is a mix: nothing', p('Mixed', [{ breed: 'Boer', side: 'dam' }, { breed: 'Kiko', side: 'sire' }]), null, null],
    ['the same breed, case ignored', p('Boer'), p('boer'), { breed: 'Boer' }],
    ['two pure breeds: one entry a side', p('Boer'), p('Kiko'), { breed: 'Mixed', breedMix: [{ breed: 'Boer', side: 'dam' }, { breed: 'Kiko', side: 'sire' }] }],
    ['only the sire has a breed: that breed', p(''), p('Kiko'), { breed: 'Kiko' }],
    ['mix entries, "Mixed" and repeats on one side dropped, at most 4', p('Mixed', [
      { breed: 'Boer', side: 'dam' }, { breed: 'boer', side: 'sire' }, { breed: 'Mixed', side: 'dam' }, { breed: 'Savanna', side: 'sire' },
    ]), p('Mixed', [{ breed: 'Kiko', side: 'dam' }, { breed: 'Boer', side: 'sire' }, { breed: 'Spanish', side: 'sire' }]),
    { breed: 'Mixed', breedMix: [
      { breed: 'Boer', side: 'dam' }, { breed: 'Savanna', side: 'dam' }, { breed: 'Kiko', side: 'sire' }, { breed: 'Boer', side: 'sire' },
    ] }],
    ['her mix wins over her breed word, his plain breed joins', p('Boer', [{ breed: 'Nubian', side: 'dam' }]), p('Boer'),
      { breed: 'Mixed', breedMix: [{ breed: 'Nubian', side: 'dam' }, { breed: 'Boer', side: 'sire' }] }],
  ])('%s', (_name, dam, sire, expected) => {
    expect(youngBreed(dam, sire)).toEqual(expected);
  });
});

describe('recording a breeding', () => {
  test('a doe with an open breeding 20 days old: one append misses it on the new date, then the new breeding', () => {
    const events = [add('doe', 'rabbit', { name: 'Doe' }), add('buck', 'rabbit', { sex: 'M' }),
      e('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-05-26' })];
    const state = stateOf(...events);
    const records = newBreedingRecords(state, unit(state, 'doe'), { sire: 'buck', date: TODAY, method: 'hand', note: '2 falls' }, 'b2');
    expect(records).toEqual([
      { kind: 'breed.miss', data: { bid: 'b1', date: TODAY } },
      { kind: 'breed', data: { bid: 'b2', dam: 'doe', sire: 'buck', date: TODAY, method: 'hand', note: '2 falls' } },
    ]);
    const next = after(events, records);
    expect(next.breedings.get('b1')).toMatchObject({ outcome: 'missed', outcomeDate: TODAY });
    expect(openBreeding(next, 'doe')?.bid).toBe('b2');
  });

  test('without an open breeding only the breeding is written', () => {
    const state = stateOf(add('doe', 'goat'));
    expect(newBreedingRecords(state, unit(state, 'doe'), { sire: null, date: TODAY, method: 'natural', note: '' }, 'b9').map((r) => r.kind))
      .toEqual(['breed']);
  });
});

describe('the breeding preview', () => {
  // The buck's sire is also the doe's sire: half siblings, 12.5 %.
  const family = [
    add('s0', 'goat', { sex: 'M', name: 'Grandsire <b>' }), add('d1', 'goat', { name: 'Other dam' }),
    add('doe', 'goat', { name: 'Daisy', breed: 'Nubian', sire: 's0' }), add('buck', 'goat', { sex: 'M', name: 'Buck', sire: 's0', dam: 'd1' }),
    add('stranger', 'goat', { sex: 'M', name: 'Stranger' }),
    add('bun', 'rabbit', { name: 'Bun' }),
  ];
  const state = stateOf(...family);

  test('a half-sibling pairing is marked high, names the shared ancestor and escapes it', () => {
    const html = breedingPreview(state, unit(state, 'doe'), 'buck', '2026-06-01', TODAY);
    expect(html).toContain('<span class="bad">Inbreeding of the kids: <b>12.5%</b> (Shared: Grandsire &lt;b&gt;) - That&#39;s high</span>');
    expect(html).toMatch(/^Due <b>/);
    expect(html).toContain('Kidding pen <b>');
  });

  test('no common ancestor says 0 %; no male, no inbreeding line; a bad date, nothing', () => {
    expect(breedingPreview(state, unit(state, 'doe'), 'stranger', '2026-06-01', TODAY)).toContain('No shared ancestors in Barnlow (0% inbreeding)');
    expect(breedingPreview(state, unit(state, 'doe'), null, '2026-06-01', TODAY)).not.toContain('inbreeding');
    expect(breedingPreview(state, unit(state, 'doe'), 'buck', '', TODAY)).toBe('');
  });

  test('a rabbit: due 31 days on with the species reason, the nest box 3 days before', () => {
    const html = breedingPreview(state, unit(state, 'bun'), null, '2026-06-01', TODAY);
    expect(html.split('<br>')).toEqual(['Due <b>Jul 2</b> (rabbits default (31 d))', 'Nest box in <b>Jun 29</b>']);
  });

  test('her own past gestations and her average date when it differs from the pack', () => {
    const events = [...family,
      e('breed', { bid: 'p1', dam: 'bun', date: '2026-01-01' }), e('birth', { birthId: 'x1', bid: 'p1', dam: 'bun', date: '2026-02-03', alive: 1 }),
    ];
    const html = breedingPreview(stateOf(...events), unit(stateOf(...events), 'bun'), null, '2026-06-01', TODAY);
    expect(html).toContain('Her past gestations: last 33 days → by her own average: <b>Jul 4</b>');
  });
});

const row = (name: string, tag: string, weight = '', sex: YoungRow['sex'] = 'U'): YoungRow => ({ name, sex, tag, weight });
const birthInput = (more: Partial<BirthInput>): BirthInput => ({
  date: TODAY, alive: 3, dead: 0, sire: null, note: '', extra: {}, rows: null, ...more,
});

describe('recording a birth', () => {
  const base = [
    e('farm.set', { herdPrefix: '' }),
    add('doe', 'goat', { name: 'Daisy', breed: 'Nubian', purpose: 'Dairy' }), add('buck', 'goat', { sex: 'M', name: 'Bo', breed: 'Boer' }),
    e('breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-01-10' }),
    add('old', 'goat', { name: 'Old one', tag: 'V7' }),
  ];

  test.each([
    ['25 days after breeding asks with n 25 and min 28', '2026-06-26', { days: 25, min: 28 }],
    ['28 days saves at once', '2026-06-29', null],
  ])('a rabbit birth %s', (_name, date, expected) => {
    const state = stateOf(add('bun', 'rabbit'), e('breed', { bid: 'r1', dam: 'bun', date: '2026-06-01' }));
    expect(shortGestation(unit(state, 'bun'), openBreeding(state, 'bun'), date)).toEqual(expected);
  });

  test('25 born alive give 20 rows and 20 young; alive stays 25', () => {
    const state = stateOf(...base, e('farm.set', { nextSeq: { 'goat-2026': 8 } }));
    const drafts = rowDrafts(state, 'goat', TODAY, 25, []);
    expect(drafts).toHaveLength(20);
    const out = birthRecords(state, unit(state, 'doe'), openBreeding(state, 'doe'), birthInput({ alive: 25, rows: drafts }), ids(), TODAY);
    if (!('records' in out)) throw new Error(out.alert);
    expect(out.records[0]!.data).toMatchObject({ alive: 25 });
    expect((out.records[0]!.data.kids as unknown[]).length).toBe(20);
  });

  test('proposed tags run on; a typed 40 in the last row moves the counter to 41; weights and breeds follow', () => {
    const state = stateOf(...base, e('farm.set', { nextSeq: { 'goat-2026': 8 } }));
    const drafts = rowDrafts(state, 'goat', TODAY, 3, []);
    expect(drafts.map((d) => d.tag)).toEqual(['V8', 'V9', 'V10']);
    const rows = [row('Ann', drafts[0]!.tag, '2.5 kg', 'F'), row('', drafts[1]!.tag), row('Cy', 'V40', '', 'M')];
    const out = birthRecords(state, unit(state, 'doe'), openBreeding(state, 'doe'), birthInput({ rows }), ids(), TODAY);
    if (!('records' in out)) throw new Error(out.alert);
    expect(out.toast).toBe('Kidded: 3 alive');
    expect(out.records.map((r) => r.kind)).toEqual(['birth', 'weight']);
    expect(out.records[0]!.data).toMatchObject({ bid: 'b1', sire: 'buck', seqKey: 'goat-2026', seqUsed: 40 });
    expect(out.records[1]!.data).toEqual({ uid: 'id2', date: TODAY, kg: 2.5, note: 'birth weight' });
    const next = after([...base, e('farm.set', { nextSeq: { 'goat-2026': 8 } })], out.records);
    expect(next.farm.nextSeq['goat-2026']).toBe(41);
    expect(unit(next, 'id2')).toMatchObject({ name: 'Ann', sex: 'F', tag: 'V8', purpose: 'dairy', breed: 'Mixed', dam: 'doe', sire: 'buck', birth: TODAY });
    expect(unit(next, 'id2').breedMix).toEqual([{ breed: 'Nubian', side: 'dam' }, { breed: 'Boer', side: 'sire' }]);
    expect(next.breedings.get('b1')?.outcome).toBe('delivered');
  });

  test.each([
    ['a goat\'s tag in the run', [...base, e('farm.set', { nextSeq: { 'goat-2026': 6 } })], 'doe', 3, ['V6', 'V8', 'V9'], 'goat-2026', 10],
    ['a herd prefix holding a digit', [
      e('farm.set', { herdPrefix: '2B', nextSeq: { cattle: 5 } }), add('cow', 'cattle', { name: 'Cow' }),
      add('steer', 'cattle', { sex: 'M', tag: '2b5' }), add('heifer', 'cattle', { tag: '2B7' }),
    ], 'cow', 2, ['2B6', '2B8'], 'cattle', 9],
  ])('the proposed tags pass over tags in use and save as proposed: %s', (_name, events, dam, count, tags, seqKey, counter) => {
    const state = stateOf(...events);
    const rows = rowDrafts(state, unit(state, dam).species, TODAY, count, []);
    expect(rows.map((r) => r.tag)).toEqual(tags);
    const out = birthRecords(state, unit(state, dam), openBreeding(state, dam), birthInput({ alive: count, rows }), ids(), TODAY);
    if (!('records' in out)) throw new Error(out.alert);
    expect(after(events, out.records).farm.nextSeq[seqKey]).toBe(counter);
  });

  test('typed values stay when the count changes; tags nobody typed follow the new date', () => {
    const state = stateOf(...base);
    const kept = [{ ...row('Ann', 'V1'), tagTyped: false }, { ...row('Bea', 'MINE'), tagTyped: true }];
    const drafts = rowDrafts(state, 'goat', '2027-03-01', 3, kept);
    expect(drafts.map((d) => [d.name, d.tag])).toEqual([['Ann', 'W1'], ['Bea', 'MINE'], ['', 'W3']]);
  });

  test('a tag typed in one row is passed over by the proposals of the others', () => {
    const state = stateOf(...base);
    expect(rowDrafts(state, 'goat', TODAY, 3, []).map((d) => d.tag)).toEqual(['V1', 'V2', 'V3']);
    const kept = [{ ...row('', ' v2'), tagTyped: true }];
    expect(rowDrafts(state, 'goat', TODAY, 3, kept).map((d) => d.tag)).toEqual([' v2', 'V3', 'V4']);
  });

  test.each([
    ['two rows with one tag', [row('Ann', 'V5'), row('Bea', 'v5')], 'Tag v5 is already used by Ann'],
    ['an unnamed earlier row', [row('', 'V5'), row('Bea', 'V5')], 'Tag V5 is already used by young #1'],
    ['a stored animal', [row('Ann', 'V7')], 'Tag V7 is already used by Old one'],
    ['an unreadable weight', [row('Ann', 'V5', 'heavy')], 'Type a weight, like 5.2 or 12 oz.'],
  ])('refused: %s', (_name, rows, alert) => {
    const state = stateOf(...base);
    expect(birthRecords(state, unit(state, 'doe'), null, birthInput({ rows }), ids(), TODAY)).toEqual({ alert });
  });

  test('a herd prefix holding a digit does not freeze the counter', () => {
    const events = [e('farm.set', { herdPrefix: '2B', nextSeq: { cattle: 5 } }), add('cow', 'cattle', { name: 'Cow' })];
    const state = stateOf(...events);
    const rows = rowDrafts(state, 'cattle', TODAY, 2, []);
    expect(rows.map((r) => r.tag)).toEqual(['2B5', '2B6']);
    const out = birthRecords(state, unit(state, 'cow'), null, birthInput({ alive: 2, rows }), ids(), TODAY);
    if (!('records' in out)) throw new Error(out.alert);
    expect(out.records[0]!.data).toMatchObject({ seqKey: 'cattle', seqUsed: 6, bid: null });
    expect(after(events, out.records).farm.nextSeq.cattle).toBe(7);
  });

  test('without individual records: one litter group named after the dam and the day', () => {
    const events = [add('bun', 'rabbit', { name: 'Bun', purpose: 'meat', breed: 'Rex' })];
    const state = stateOf(...events);
    const extra = { peanuts: 1, nest: 'good' };
    const out = birthRecords(state, unit(state, 'bun'), null, birthInput({ alive: 8, dead: 1, extra }), ids(), TODAY);
    if (!('records' in out)) throw new Error(out.alert);
    expect(out.toast).toBe('Kindled: 8 alive');
    expect(out.records[0]!.data).toMatchObject({ extra, group: { uid: 'id2', name: 'Bun Jun 15', count: 8, purpose: 'meat', breed: 'Rex' } });
    expect(unit(after(events, out.records), 'id2')).toMatchObject({ kind: 'group', count: 8, dam: 'bun' });
  });

  test('none born alive without individual records: the birth has no litter group of nobody', () => {
    const state = stateOf(add('bun', 'rabbit', { name: 'Bun' }));
    const out = birthRecords(state, unit(state, 'bun'), null, birthInput({ alive: 0, dead: 5 }), ids(), TODAY);
    if (!('records' in out)) throw new Error(out.alert);
    expect(out.records).toHaveLength(1);
    expect(out.records[0]!.data).not.toHaveProperty('group');
    expect(out.records[0]!.data).toMatchObject({ alive: 0, dead: 5 });
  });

  test('the milk notice names each blank milk treatment of the dam', () => {
    const state = stateOf(add('doe', 'goat', { name: 'Daisy' }),
      e('treat', { tid: 't1', uids: ['doe'], date: '2026-06-10', product: 'Pen <G>', notMilk: true }),
      e('birth', { birthId: 'x', dam: 'doe', date: TODAY, alive: 1 }));
    expect(milkNotice(state, unit(state, 'doe'), TODAY)).toBe('Daisy was treated with Pen <G> on Jun 10 with "Not in milk" ticked, so no milk ' +
      'time is on file. Check the label or your vet before her milk is used. (Her page › Treatments: type the time with Edit, or a parent taps Checked.)');
  });
});

describe('fixing a breeding and a birth', () => {
  const now = Date.parse('2026-06-15T12:00:00.000Z');
  const breedAt = (at: string, dev: string) => ev('breed', { bid: 'b1', dam: 'doe', sire: null, date: '2026-06-12' }, dev, at);
  test.each([
    ['another device, 2 days old, not a parent', breedAt('2026-06-13T12:00:00.000Z', 'pc'), false, true],
    ['this device, 2 days old', breedAt('2026-06-13T12:00:00.000Z', 'phone'), false, true],
    ['this device, 2 hours old', breedAt('2026-06-15T10:00:00.000Z', 'phone'), false, false],
    ['a parent device', breedAt('2026-06-13T12:00:00.000Z', 'pc'), true, false],
  ])('%s: a parent must approve = %s', (_name, breedEv, parent, expected) => {
    const state = stateOf(add('doe', 'goat'), breedEv);
    expect(breedingNeedsParent(state.breedings.get('b1')!, 'phone', parent, now)).toBe(expected);
  });

  test('a change that needs a parent becomes a request on the first breed event and leaves the breeding as it was', () => {
    const first = breedAt('2026-06-13T12:00:00.000Z', 'pc');
    const state = stateOf(add('doe', 'goat', { name: 'Daisy' }), first);
    const input = { sire: null, date: '2026-06-11', method: 'ai', note: 'x' };
    const out = breedingFix(state, state.breedings.get('b1')!, unit(state, 'doe'), input, true, TODAY);
    expect(out).toEqual({ request: { target: first, data: { bid: 'b1', ...input }, label: 'breeding Jun 12 (Daisy)' } });
    expect(state.breedings.get('b1')?.date).toBe('2026-06-12');
    const direct = breedingFix(state, state.breedings.get('b1')!, unit(state, 'doe'), input, false, TODAY);
    expect(direct).toEqual({ records: [{ kind: 'breed.edit', data: { bid: 'b1', ...input } }], toast: 'Breeding corrected - due Nov 8' });
  });

  test('a breeding with a birth refuses a date after the birth and keeps the due date out of the toast', () => {
    const state = stateOf(add('doe', 'goat'), breedAt(AT, 'pc'), e('birth', { birthId: 'x', bid: 'b1', dam: 'doe', date: '2026-06-14', alive: 1 }));
    const b = state.breedings.get('b1')!;
    expect(breedingFix(state, b, unit(state, 'doe'), { sire: null, date: TODAY, method: 'natural', note: '' }, false, TODAY))
      .toEqual(refusal("That's after her kids were born (Jun 14).", '#fDate'));
    expect(breedingFix(state, b, unit(state, 'doe'), { sire: null, date: '2026-06-01', method: 'natural', note: '' }, false, TODAY))
      .toMatchObject({ toast: 'Breeding corrected' });
  });

  test('a birth\'s new date moves its young\'s birth and the breeding\'s outcome; a date before the breeding is refused', () => {
    const events = [add('doe', 'goat'), e('breed', { bid: 'b1', dam: 'doe', date: '2026-01-10' }),
      e('birth', { birthId: 'x', bid: 'b1', dam: 'doe', date: '2026-06-10', alive: 1, kids: [{ uid: 'k1', name: 'Kid' }] })];
    const state = stateOf(...events);
    const record = state.births.get('x')!;
    expect(birthFix(state, record, { date: '2026-01-09', alive: 1, dead: 0, note: '' }, TODAY))
      .toEqual(refusal("That's before she was bred (Jan 10).", '#fDate'));
    const out = birthFix(state, record, { date: '2026-06-08', alive: 2, dead: 1, note: 'n' }, TODAY);
    if (!('records' in out)) throw new Error('refused');
    expect(out.toast).toBe('Birth record corrected');
    const next = after(events, out.records);
    expect(unit(next, 'k1').birth).toBe('2026-06-08');
    expect(next.breedings.get('b1')?.outcomeDate).toBe('2026-06-08');
    expect(next.births.get('x')).toMatchObject({ alive: 2, dead: 1, note: 'n', fixed: true });
  });
});

const weigh = (more: Partial<WeighInput>): WeighInput => ({ date: TODAY, weight: '20 kg', weighed: '', total: true, note: '', ...more });

describe('weighing', () => {
  const flock = [e('farm.set', { units: 'metric' }), add('herd', 'sheep', { kind: 'group', count: 10, name: 'Herd' })];
  test.each([
    ['4 weighed, TOTAL ticked: 5 kg each, sample 4', { weighed: '4' }, 5, 4],
    ['4 weighed, unticked: 20 kg each', { weighed: '4', total: false }, 20, 4],
    ['blank: the total over the head count', {}, 2, 10],
    ['0 counts as blank', { weighed: '0' }, 2, 10],
  ])('a group of 10, %s', (_name, more, kg, sample) => {
    const state = stateOf(...flock);
    const out = weighRecords(state, unit(state, 'herd'), weigh(more));
    expect(out).toMatchObject({ records: [{ kind: 'weight', data: { uid: 'herd', kg, sample } }], toast: `Saved ${kg} kg average`, confirm: null });
  });

  test.each([
    ['more weighed than are in the group', 'herd', weigh({ weighed: '11' }), 'More weighed than are in the group.'],
    ['nothing readable', 'herd', weigh({ weight: 'lots' }), 'Type a weight, like 5.2 or 12 oz.'],
  ])('%s', (_name, uid, input, alert) => {
    const state = stateOf(...flock);
    expect(weighRecords(state, unit(state, uid), input)).toEqual({ alert });
  });

  test.each([
    ['a first weighing never asks', [], '100 kg', false],
    ['exactly 3 times saves', [10], '30 kg', false],
    ['more than 3 times asks', [10], '30.1 kg', true],
    ['exactly a third saves', [30], '10 kg', false],
    ['less than a third asks', [30], '9.9 kg', true],
  ])('a single animal: %s', (_name, earlier, weight, asks) => {
    const state = stateOf(e('farm.set', { units: 'metric' }), add('g', 'goat'),
      ...earlier.map((kg) => e('weight', { uid: 'g', date: '2026-06-01', kg })));
    const out = weighRecords(state, unit(state, 'g'), weigh({ weight }));
    if ('alert' in out) throw new Error(out.alert);
    expect(out.confirm).toBe(asks ? `That's very different from last time (${earlier[0]} kg). Did you mean another unit?` : null);
    expect(out.records[0]!.data).toMatchObject({ sample: 0 });
    expect(out.toast).not.toContain('average');
  });
});

const statusIn = (more: Partial<StatusInput>): StatusInput => ({ status: 'sold', date: TODAY, reason: 'other', note: '', lost: 0, ...more });
/** The sale entry of a typed price and buyer, as the dialog's fields give it. */
const typedSale = (unitOf: { uid: string; owner: string | null }, price = '', buyer = '') => {
  const next = ids();
  return (note: string) => saleEvent(unitOf, TODAY, price, buyer, note, next());
};

describe('changing the status', () => {
  const held = [add('g', 'goat', { name: 'Gus', owner: 'kid1' }),
    e('treat', { tid: 't1', uids: ['g', 'herd'], date: '2026-06-10', product: 'Penicillin', meat_days: 10 }),
    add('herd', 'sheep', { kind: 'group', count: 10, name: 'Herd' })];
  const state = stateOf(...held);

  test('the choices leave out the present status and end with "Back to active" for an archived one', () => {
    expect(statusChoices(unit(state, 'g')).map(([c]) => c)).toEqual(['sold', 'died', 'culled', 'butchered', 'missing']);
    expect(statusChoices({ status: 'sold' })).toEqual([['died', 'Died'], ['culled', 'Culled'], ['butchered', 'Processed'],
      ['missing', 'Missing'], ['active', 'Back to active']]);
  });

  test('selling a goat on a meat hold asks with the buyer sentence and records the sale', () => {
    const out = statusRecords(state, unit(state, 'g'), statusIn({}), typedSale(unit(state, 'g'), '$1,250.5', 'Ann'), TODAY);
    expect(out.confirm).toBe('Gus is on a MEAT withdrawal hold until Jun 21 (Penicillin).\n\nTell the buyer about the withdrawal. Save anyway?');
    expect(out.toast).toBe('Gus: sold');
    expect(out.records).toEqual([
      { kind: 'unit.status', data: { uid: 'g', status: 'sold', date: TODAY, reason: 'other', note: '' } },
      { kind: 'money.set', data: { mid: 'id1', pid: 'kid1', date: TODAY, kind: 'income', category: 'animal sale', amount: 1250.5,
        uid: 'g', note: 'Buyer: Ann', src: 'sale' } },
    ]);
  });

  test.each([
    ['processing asks with the food sentence', 'butchered', 'Meat from it is not legal for food before then. Save anyway?'],
    ['a death does not ask', 'died', null],
  ])('%s', (_name, status, tail) => {
    const out = statusRecords(state, unit(state, 'g'), statusIn({ status }), typedSale(unit(state, 'g'), '100'), TODAY);
    expect(out.confirm === null ? null : out.confirm.split('\n\n')[1]).toBe(tail);
    expect(out.records.map((r) => r.kind)).toEqual(['unit.status']);
  });

  test('a hold that clears before the date asks nothing; a sale without a price writes no money', () => {
    const out = statusRecords(state, unit(state, 'g'), statusIn({ date: '2026-06-21' }), typedSale(unit(state, 'g')), TODAY);
    expect(out.confirm).toBeNull();
    expect(out.records.map((r) => r.kind)).toEqual(['unit.status']);
  });

  test.each([
    ['without a price: only the head count', '', [{ kind: 'group.count', data: { uid: 'herd', delta: -3, date: TODAY, reason: 'predator' } }]],
    ['with a price: also the sale of the three', '90', [
      { kind: 'group.count', data: { uid: 'herd', delta: -3, date: TODAY, reason: 'predator' } },
      { kind: 'money.set', data: { mid: 'id1', pid: null, date: TODAY, kind: 'income', category: 'animal sale', amount: 90, uid: 'herd',
        note: '3 of the Herd', src: 'sale' } },
    ]],
  ])('a group with 3 lost, whatever the status: %s', (_name, price, records) => {
    const out = statusRecords(state, unit(state, 'herd'), statusIn({ status: 'died', reason: 'predator', lost: 3 }), typedSale(unit(state, 'herd'), price), TODAY);
    expect(out.records).toEqual(records);
    expect(out.toast).toBeNull();
    expect(out.confirm).toContain('Tell the buyer about the withdrawal; meat from them is not legal for food before then. Save anyway?');
    expect(unit(after(held, out.records), 'herd')).toMatchObject({ count: 7, status: 'active' });
  });
});

describe('the sale entry', () => {
  test.each([
    ['empty price', '', 'Bo', 'n', null],
    ['0', '0', 'Bo', '', null],
    ['not a number', '12abc', '', '', null],
    ['a buyer and a note', '250', 'Bo', '2 of the pen', 'Buyer: Bo - 2 of the pen'],
    ['a note only', '250', '', '2 of the pen', '2 of the pen'],
    ['neither', '250.00', '', '', ''],
  ])('%s', (_name, price, buyer, note, expected) => {
    const out = saleEvent({ uid: 'u', owner: null }, TODAY, price, buyer, note, 'm1');
    expect(out === null ? null : out.data.note).toBe(expected);
  });
});
