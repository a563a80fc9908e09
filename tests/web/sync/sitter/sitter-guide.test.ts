// The guide a sitter reads: which chores, animals, feeds and numbers each permission lets in.
import { describe, expect, test } from 'vitest';
import { rebuildState } from '../../../../web/core/log/rebuild-state';
import type { AppState } from '../../../../web/core/state/app-state';
import type { SitterLink } from '../../../../web/core/state/types/devices';
import { buildSitterGuide } from '../../../../web/sync/sitter/sitter-guide';
import { guideStamp, textStamp } from '../../../../web/sync/sitter/guide-stamp';

const T = '2026-12-01T10:00:00.000Z';
const events = [
  ['farm.set', { name: 'Hollow', phone: '555-0100', hemisphere: 'S', choreTimes: { am: '06:30' } }],
  ['person.set', { pid: 'ada', name: 'Ada', role: 'youth' }],
  ['person.set', { pid: 'ben', name: 'Ben', role: 'youth' }],
  ['chore.set', { cid: 'c-ada', title: 'Hens', every: 'day', assign: ['ada'] }],
  ['chore.set', { cid: 'c-ben', title: 'Goats', every: 'day', assign: ['ben'] }],
  ['chore.set', { cid: 'c-all', title: 'Water', every: 'day' }],
  ['chore.set', { cid: 'c-occ', title: 'Sweep', every: 'occ' }],
  ['chore.set', { cid: 'c-off', title: 'Old', every: 'day', active: false }],
  ['chore.done', { cid: 'c-all', date: '2026-12-09', at: T }],
  ['chore.done', { cid: 'c-all', date: '2026-12-11', at: T }],
  ['feed.set', { fid: 'f1', name: 'Pellets', unit: 'lb' }],
  ['unit.add', { uid: 'u-horse', species: 'equine', sex: 'F', name: 'Star' }],
  ['unit.add', { uid: 'u-flock', kind: 'group', species: 'poultry', name: 'Layers', count: 12 }],
  ['unit.add', { uid: 'u-eggs', kind: 'eggs', species: 'poultry' }],
  ['unit.add', { uid: 'u-ref', species: 'goat', sex: 'F', name: 'Ref', status: 'reference' }],
  ['ration.set', { rid: 'r1', fid: 'f1', uids: ['u-flock'], perHead: 0.25 }],
  ['myprod.set', { id: 'm1', name: 'Wormer', active: 'ivermectin', route: 'oral', meat_days: 14 }],
].map(([kind, data], i) => ({ id: `e${i}`, at: T, dev: 'pc', kind: kind as string, data: data as Record<string, unknown> }));

function farm(): AppState {
  const state = rebuildState(events);
  const star = state.units.get('u-horse')!;
  star.notes = ['one', 'two', 'three', 'four'].map((text, i) => ({ date: '2026-12-01', text, id: `n${i}` }));
  star.horse = { farrierDays: null, papers: [], card: { allergies: 'Bute', meds: '', vet: 'Dr Ruiz', vetPhone: '555-0199', farrier: '', farrierPhone: '555-0111' } } as never;
  return state;
}

function link(perms: Partial<SitterLink['perms']> = {}, fields: Partial<SitterLink> = {}): SitterLink {
  return {
    sid: 'S'.repeat(22), name: 'Sam', from: '2026-12-10', to: '2026-12-12', pin: '', secret: 'k'.repeat(32), pids: [],
    perms: { animals: true, map: true, eggs: true, feed: true, milk: true, treat: false, emergency: false, notes: false, ...perms },
    note: 'Gate 4411', phone: '', vet: '', vetPhone: '', made: T, by: 'pc', ...fields,
  };
}

describe('the guide', () => {
  test('holds the farm-wide parts: hemisphere, chore times over the defaults, the check-off window, the days done', () => {
    const g = buildSitterGuide(farm(), link(), 'now');
    expect(g).toMatchObject({ v: 1, farm: 'Hollow', sitter: 'Sam', note: 'Gate 4411', made: 'now', hemi: 'S', checkEarly: 120 });
    expect(g.choreTimes).toEqual({ am: '06:30', mid: '13:00', pm: '18:00' });
    expect(g.done).toEqual(['c-all|2026-12-11']);
  });

  test('chores: active and regular ones; with people named, theirs and nobody-in-particular ones', () => {
    expect(buildSitterGuide(farm(), link(), '').chores.map((c) => c.cid).sort()).toEqual(['c-ada', 'c-all', 'c-ben']);
    const g = buildSitterGuide(farm(), link({}, { pids: ['ada'] }), '');
    expect(g.chores.map((c) => c.cid).sort()).toEqual(['c-ada', 'c-all']);
    expect(g.people).toEqual([{ pid: 'ada', name: 'Ada' }]);
  });

  test('animals: no egg sets or reference animals; a group reads its head count and feeds per head', () => {
    const g = buildSitterGuide(farm(), link(), '');
    expect(g.animals.map((a) => a.uid).sort()).toEqual(['u-flock', 'u-horse']);
    const flock = g.animals.find((a) => a.uid === 'u-flock')!;
    expect(flock).toMatchObject({ sex: '12 head', feeding: ['0.25 lb Pellets a day per head'], photo: null });
    const star = g.animals.find((a) => a.uid === 'u-horse')!;
    expect(star).toMatchObject({ sex: 'Female', notes: [], card: [['Allergies', 'Bute']] });
  });

  test.each([
    ['animals off', { animals: false }, (g: ReturnType<typeof buildSitterGuide>) => expect(g.animals).toEqual([])],
    ['notes on', { notes: true }, (g: ReturnType<typeof buildSitterGuide>) => expect(g.animals.find((a) => a.uid === 'u-horse')!.notes).toEqual(['two', 'three', 'four'])],
    ['emergency on', { emergency: true }, (g: ReturnType<typeof buildSitterGuide>) =>
      expect(g.animals.find((a) => a.uid === 'u-horse')!.card).toEqual([['Allergies', 'Bute'], ['Vet', 'Dr Ruiz · 555-0199'], ['Farrier', '555-0111']])],
    ['feed off', { feed: false }, (g: ReturnType<typeof buildSitterGuide>) => expect([g.feeds, g.usual]).toEqual([[], {}])],
    ['treat off', {}, (g: ReturnType<typeof buildSitterGuide>) => expect(g.products).toEqual([])],
    ['treat on', { treat: true }, (g: ReturnType<typeof buildSitterGuide>) => expect(g.products).toMatchObject([{ id: 'm1', name: 'Wormer', meat_days: 14 }])],
    ['map on without a map picture', {}, (g: ReturnType<typeof buildSitterGuide>) => expect(g.map).toBeNull()],
  ] as const)('%s', (_name, perms, check) => {
    check(buildSitterGuide(farm(), link(perms), ''));
  });

  test("contacts: the link's phone before the farm's, and the vet only when named", () => {
    expect(buildSitterGuide(farm(), link(), '').contacts).toEqual([{ role: 'Owner', name: 'Hollow', phone: '555-0100' }]);
    expect(buildSitterGuide(farm(), link({}, { phone: '555-0001', vet: 'Dr B', vetPhone: '555-0002' }), '').contacts).toEqual([
      { role: 'Owner', name: 'Hollow', phone: '555-0001' },
      { role: 'Vet', name: 'Dr B', phone: '555-0002' },
    ]);
  });
});

describe('the stamp', () => {
  test('djb2 over UTF-16 units in base 36, then the length', () => {
    expect(textStamp('')).toBe('45h0');
    expect(textStamp('a')).toBe((5381 * 33 + 97).toString(36) + '1');
  });

  test('ignores when the guide was made, and changes with the day and with the guide', () => {
    const g = buildSitterGuide(farm(), link(), 'a') as unknown as Record<string, unknown>;
    expect(guideStamp(g, '2026-12-10')).toBe(guideStamp({ ...g, made: 'b' }, '2026-12-10'));
    expect(guideStamp(g, '2026-12-10')).not.toBe(guideStamp(g, '2026-12-11'));
    expect(guideStamp(g, '2026-12-10')).not.toBe(guideStamp({ ...g, note: 'x' }, '2026-12-10'));
  });
});
