import { describe, expect, test } from 'vitest';
import { alertRecord } from '../../../web/chores/setup/alert-choice';
import { choreFromDraft, readMonthDay, type ChoreDraft } from '../../../web/chores/setup/chore-save';
import { choreFormMarkup } from '../../../web/chores/setup/chore-form-markup';
import { ev } from '../core/support/events';
import { SET_AT, farmWith } from './support';

const TODAY = '2026-11-04';

function draft(fields: Partial<ChoreDraft> = {}): ChoreDraft {
  return {
    title: 'Water', every: 'daily', n: '', weekdays: [], wk: 1, monthDay: '', time: 'any', ownTime: '', assign: [], photo: 'off',
    count: '', uid: null, start: '', cat: '', seasons: [], useRange: false, rangeFrom: '', rangeTo: '', loc: '', note: '',
    cheer: false, active: true, steps: [], timerOff: false, ...fields,
  };
}

function saved(fields: Partial<ChoreDraft>) {
  const result = choreFromDraft(draft(fields), TODAY);
  if (!result.ok) throw new Error(`refused: ${result.title}`);
  return result.chore;
}

function refusal(fields: Partial<ChoreDraft>): [string, string] | null {
  const result = choreFromDraft(draft(fields), TODAY);
  return result.ok ? null : [result.title, result.text];
}

describe('saving the chore form', () => {
  test.each([
    ['all seven days every week is daily, without weekdays', { every: 'weekly', weekdays: [0, 1, 2, 3, 4, 5, 6], wk: 1 }, { every: 'daily', weekdays: [], wk: 1 }],
    ['all seven days every other week stays weekly', { every: 'weekly', weekdays: [0, 1, 2, 3, 4, 5, 6], wk: 2 }, { every: 'weekly', weekdays: [0, 1, 2, 3, 4, 5, 6], wk: 2 }],
    ['daily drops its weekdays', { every: 'daily', weekdays: [1, 2] }, { every: 'daily', weekdays: [] }],
    ['the weeks choice is only kept for weekly', { every: 'monthly', wk: 3, monthDay: '31' }, { every: 'monthly', wk: 1, monthDay: 31 }],
    ['a range typed 3/5 to 11-30 is stored as MM-DD, and wins over seasons', { useRange: true, rangeFrom: '3/5', rangeTo: '11-30', seasons: ['fall'] }, { range: { from: '03-05', to: '11-30' }, seasons: [] }],
    ['seasons without the dates box', { seasons: ['spring', 'fall'] }, { seasons: ['spring', 'fall'], range: null }],
    ['a one-time chore has no window', { every: 'one', seasons: ['fall'], useRange: true, rangeFrom: '13/01', rangeTo: 'x' }, { seasons: [], range: null }],
    ['an occasional chore drops its slot and time', { every: 'occ', time: 'am' }, { slot: '', time: null }],
    ['an occasional chore drops even an unreadable own time', { every: 'occ', time: 'own', ownTime: '' }, { slot: '', time: null }],
    ['a slot is kept without a time', { time: 'pm' }, { slot: 'pm', time: null }],
    ['its own time is kept without a slot', { time: 'own', ownTime: '06:30' }, { slot: '', time: '06:30' }],
    ['every few days: the number typed, else 2', { every: 'days', n: 'x' }, { n: 2 }],
    ['an empty start is today; a typed one is read', { start: '' }, { start: TODAY }],
    ['a typed start', { start: '12/01/2026' }, { start: '2026-12-01' }],
    ['title, place and note trimmed', { title: '  Hay ', loc: ' Barn ', note: ' x ' }, { title: 'Hay', loc: 'Barn', note: 'x' }],
  ] as [string, Partial<ChoreDraft>, Record<string, unknown>][])('%s', (_name, fields, expected) => {
    expect(saved(fields)).toMatchObject(expected);
  });

  test('the people of the steps join an assigned chore; an unassigned chore stays for anyone', () => {
    const steps = [{ id: 's1', text: 'Fill', who: 'sis' }, { id: 's2', text: 'Carry', who: 'kid' }, { id: 's3', text: 'Look' }];
    expect(saved({ assign: ['kid'], steps }).assign).toEqual(['kid', 'sis']);
    expect(saved({ assign: [], steps }).assign).toEqual([]);
  });

  test('the feed choices are stored only when the form showed them', () => {
    expect('fid' in saved({})).toBe(false);
    expect(saved({ fid: null, feedPhoto: 'optional' })).toMatchObject({ fid: null, feedPhoto: 'optional' });
    expect(saved({ fid: '' }).fid).toBe('');
  });

  test.each([
    [{ title: '  ' }, ['Name the chore', 'Type what the chore is.']],
    [{ start: '13/45/2026' }, ['Start date', 'Type the start date like 10/25/2026.']],
    [{ useRange: true, rangeFrom: '13/01', rangeTo: '05/31' }, ['Dates', 'Type the dates like 03/15 and 05/31.']],
    [{ useRange: true, rangeFrom: '03/15', rangeTo: '' }, ['Dates', 'Type the dates like 03/15 and 05/31.']],
    [{ every: 'weekly', weekdays: [] }, ['Days', 'Tick at least one day of the week.']],
    [{ time: 'own', ownTime: '' }, ['Time', 'Type the chore\'s own time, or pick Morning / Afternoon / Evening.']],
    [{ title: '', start: 'nonsense' }, ['Name the chore', 'Type what the chore is.']],
  ] as [Partial<ChoreDraft>, [string, string]][])('%o is refused', (fields, notice) => {
    expect(refusal(fields)).toEqual(notice);
  });

  test.each([['3/5', '03-05'], ['11-30', '11-30'], ['03/15', '03-15'], ['13/01', null], ['0/5', null], ['4/32', null], ['3.5', null], ['', null]])(
    'month and day %s -> %s', (typed, read) => expect(readMonthDay(typed)).toBe(read));
});

test('the form shows a weekly chore without days of its own on its start\'s weekday', () => {
  const state = farmWith(ev('chore.set', { cid: 'w', title: 'Hutch', every: 'weekly', start: '2026-11-04' }, 'pc', SET_AT));
  const html = choreFormMarkup(state, state.chores.get('w')!, true, '');
  expect(html.match(/name="fDay" value="(\d)" checked/g)).toEqual(['name="fDay" value="3" checked']);
  expect(html).toContain('Active (Untick to pause it - The history stays.)');
});

test('a stored choice the form does not offer is kept: every 6 weeks, a sold animal, a feed no longer used, someone no longer active', () => {
  const state = farmWith(
    ev('unit.add', { uid: 'daisy', kind: 'animal', species: 'goat', name: 'Daisy' }, 'pc', SET_AT),
    ev('unit.add', { uid: 'bell', kind: 'animal', species: 'goat', name: 'Bell' }, 'pc', SET_AT),
    ev('unit.status', { uid: 'daisy', status: 'sold', date: '2026-10-01' }, 'pc', SET_AT),
    ev('unit.status', { uid: 'bell', status: 'sold', date: '2026-10-01' }, 'pc', SET_AT),
    ev('feed.set', { fid: 'old', name: 'Old mix', unit: 'lb', bagSize: 50, active: false }, 'pc', SET_AT),
    ev('feed.set', { fid: 'gone', name: 'Gone mix', unit: 'lb', bagSize: 50, active: false }, 'pc', SET_AT),
    ev('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: false }, 'pc', SET_AT),
    ev('person.set', { pid: 'cal', name: 'Cal', role: 'youth', active: false }, 'pc', SET_AT),
    ev('chore.set', { cid: 'w', title: 'Trim Daisy', every: 'weekly', wk: 6, weekdays: [1], uid: 'daisy', fid: 'old', start: '2026-11-02', assign: ['ann'] }, 'pc', SET_AT),
  );
  const html = choreFormMarkup(state, state.chores.get('w')!, true, '');
  expect(html).toMatch(/name="fWho" value="ann" checked[^>]*> Ann \(Youth\)/);
  expect(html).not.toContain('value="cal"');
  expect(html).toContain('<option value="6" selected>Every 6 weeks</option>');
  expect(html).toContain('<option value="daisy" selected>Daisy - ');
  expect(html).toContain('<option value="old" selected>🌾 Ask how much Old mix (lb)</option>');
  // Other sold animals and unused feeds stay out.
  expect(html).not.toContain('Bell');
  expect(html).not.toContain('Gone mix');
  // A chore of an offered rhythm gets no extra choice.
  const plain = farmWith(ev('chore.set', { cid: 'p', title: 'Hutch', every: 'weekly', wk: 2, weekdays: [1], start: '2026-11-02' }, 'pc', SET_AT));
  expect(choreFormMarkup(plain, plain.chores.get('p')!, true, '').match(/<option value="\d"/g)).toHaveLength(4);
});

describe('alert choices', () => {
  const stored = farmWith(ev('alert.set', { key: 'c', offsets: ['1d', '1h'] }, 'pc', SET_AT));
  const none = farmWith();

  test.each([
    ['the default kept: nothing', none, true, [], null],
    ['back to the default from an own choice', stored, true, ['1d'], { key: 'c', offsets: null }],
    ['the same as stored: nothing', stored, false, ['1h', '1d'], null],
    ['an empty list is a choice of its own', none, false, [], { key: 'c', offsets: [] }],
    ['an empty list against a stored one', stored, false, [], { key: 'c', offsets: [] }],
    ['codes in lead order, at most three', none, false, ['1h', '10d', '3d', '7d'], { key: 'c', offsets: ['10d', '7d', '3d'] }],
    ['unknown codes dropped', none, false, ['soon', '12h'], { key: 'c', offsets: ['12h'] }],
  ] as const)('%s', (_name, state, useDefault, ticked, data) => {
    const record = alertRecord(state, 'c', useDefault, ticked);
    expect(record && { kind: record.kind, data: record.data }).toEqual(data && { kind: 'alert.set', data });
  });

  test('an empty choice, once stored, is kept', () => {
    const emptyStored = farmWith(ev('alert.set', { key: 'c', offsets: [] }, 'pc', SET_AT));
    expect(emptyStored.alertSet.get('c')).toEqual([]);
    expect(alertRecord(emptyStored, 'c', false, [])).toBeNull();
  });
});
