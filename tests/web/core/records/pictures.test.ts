import { describe, expect, test } from 'vitest';
import { after, ev, farmDevices, stateOf } from './support/replay';

describe('farm pictures and submissions', () => {
  test('lists are trimmed and made unique before tags are lower-cased', () => {
    const state = stateOf(
      ev('pic.add', { id: 'a', photo: 'p1', tags: ['#Hay', 'hay ', 'Hay', '', 'x'.repeat(40)], uids: [' u1', 'u1', 'u2'], note: 'n'.repeat(400) }, 'pc', after(1)),
      ev('pic.add', { id: 'a', photo: 'p2' }, 'pc', after(2)),
      ev('pic.add', { id: 'b' }, 'pc', after(3)),
    );
    expect(state.pics.get('a')).toEqual({
      id: 'a', photo: 'p1', date: '2026-10-30', at: after(1), dev: 'pc', by: null, uids: ['u1', 'u2'], pids: [],
      tags: ['hay', 'hay', 'hay', 'x'.repeat(30)], note: 'n'.repeat(300),
    });
    expect(state.pics.has('b')).toBe(false);
  });

  test('a helper removes only its own farm pictures after the cut-off', () => {
    const state = stateOf(...farmDevices(),
      ev('pic.add', { id: 'mine', photo: 'p1' }, 'h1', after(1)), ev('pic.add', { id: 'theirs', photo: 'p2' }, 'pc', after(1)),
      ev('pic.remove', { id: 'mine' }, 'h1', after(2)), ev('pic.remove', { id: 'theirs' }, 'h1', after(2)));
    expect([...state.pics.keys()]).toEqual(['theirs']);
  });

  test('a submission reviewed twice shows the second decision; helpers cannot review', () => {
    const state = stateOf(...farmDevices(),
      ev('photo.submit', { id: 's', photo: 'p1', uid: 'u1', kind: 'official', ear: 'X', tag: '42' }, 'h1', after(1)),
      ev('photo.review', { id: 's', ok: true, as: 'official', by: 'mom' }, 'pc', after(2)),
      ev('photo.review', { id: 's', ok: false, reason: 'blurry' }, 'pc', after(3)),
      ev('photo.review', { id: 's', ok: true }, 'h2', after(4)));
    const sub = state.photoSubs.get('s')!;
    expect(sub).not.toHaveProperty('ear');
    expect(sub).toMatchObject({ kind: 'official', tag: '42', status: 'declined', decided: { at: after(3), by: null, dev: 'pc', as: '', reason: 'blurry', uid: 'u1' } });
  });
});

describe('deleting a picture for good', () => {
  const DAY = '2026-11-01';
  const uses = [
    ev('farm.set', { logo: 'gone' }, 'pc', after(1)),
    ev('problem.report', { id: 'pr', photo: 'gone' }, 'h1', after(2)),
    ev('problem.report', { id: 'fixed', photo: 'kept' }, 'h1', after(2)),
    ev('problem.fix', { id: 'fixed', photo: 'gone' }, 'pc', after(3)),
    ev('chore.done', { cid: 'c', date: DAY, photo: 'gone' }, 'h1', after(4)),
    ev('chore.step', { cid: 'c', date: DAY, sid: 's', photo: 'gone' }, 'h1', after(4)),
    ev('chore.undo', { cid: 'c', date: DAY, back: true }, 'pc', after(5)),
    ev('chore.done', { cid: 'c', date: DAY, photo: 'gone' }, 'h1', after(6)),
    ev('photo.submit', { id: 'sub', photo: 'gone' }, 'h1', after(7)),
    ev('grass.check', { id: 'g', loc: 'Hill', date: DAY, photo: 'gone' }, 'h1', after(8)),
    ev('grass.check', { id: 'g2', loc: 'Hill', date: DAY, photo: 'gone' }, 'h1', after(8)),
    ev('grass.check', { id: 'g2', photo: 'other' }, 'h1', after(9)),
    ev('pic.add', { id: 'fp', photo: 'gone' }, 'h1', after(9)),
    ev('photo.keep', { photo: 'gone' }, 'pc', after(10)),
  ];

  test('forgets it in every record that points to it, but farm pictures keep theirs', () => {
    const state = stateOf(...farmDevices(), ...uses, ev('photo.delete', { photo: 'gone' }, 'pc', after(11)));
    expect(state.farm.logo).toBeNull();
    expect(state.problems.get('pr')!.photo).toBe('');
    expect(state.problems.get('fixed')).toMatchObject({ photo: 'kept', fixed: { photo: null } });
    expect(state.choreDone.get(`c|${DAY}`)!.photo).toBeNull();
    expect(state.choreSteps.get(`c|${DAY}`)!.get('s')!.photo).toBeNull();
    expect(state.choreBacks[0]!.photo).toBeNull();
    expect(state.photoSubs.has('sub')).toBe(false);
    expect(state.grassChecks.get('g')!.photo).toBeNull();
    expect(state.grassChecks.get('g2')!.photo).toBe('other');
    expect(state.pics.get('fp')!.photo).toBe('gone');
    expect([...state.photoKept, ...state.photoGone]).toEqual(['gone']);
    expect(state.photoGone.has('gone')).toBe(true);
  });

  test('a helper cannot delete; a picture used again after its deletion is forgotten again', () => {
    const helper = stateOf(...farmDevices(), ...uses, ev('photo.delete', { photo: 'gone' }, 'h1', after(11)));
    expect(helper.problems.get('pr')!.photo).toBe('gone');
    const twice = stateOf(...farmDevices(), ...uses, ev('photo.delete', { photo: 'gone' }, 'pc', after(11)),
      ev('grass.check', { id: 'g', photo: 'gone' }, 'h1', after(12)), ev('photo.delete', { photo: 'gone' }, 'pc', after(13)));
    expect(twice.grassChecks.get('g')!.photo).toBeNull();
  });

  test('animal pictures, health pictures and money receipts are forgotten too', () => {
    const state = stateOf(
      ...farmDevices(),
      ev('unit.add', { uid: 'u1', species: 'goat', photo: 'gone', idPhoto: 'tag' }, 'pc', after(0)),
      ev('unit.photo', { uid: 'u1', slot: 'gallery', photo: 'gone' }, 'pc', after(1)),
      ev('unit.photo', { uid: 'u1', slot: 'id2', photo: 'gone' }, 'pc', after(1)),
      ev('health', { uid: 'u1', hid: 'h', date: DAY, text: 'limp', photos: ['gone', 'x'] }, 'pc', after(2)),
      ev('money.set', { mid: 'm', date: DAY, kind: 'expense', amount: 5, photo: 'gone' }, 'pc', after(3)),
      ev('photo.delete', { photo: 'gone' }, 'pc', after(4)),
    );
    const unit = state.units.get('u1')!;
    expect([unit.photo, unit.idPhoto, unit.idPhoto2]).toEqual([null, 'tag', null]);
    expect(unit.gallery).toEqual([]);
    expect(unit.health[0]!.photos).toEqual(['x']);
    expect(state.money.get('m')!.photo).toBeNull();
  });

  test('a problem\'s picture leaves its health entry too', () => {
    const state = stateOf(ev('unit.add', { uid: 'u1', species: 'goat' }, 'pc', after(0)),
      ev('problem.report', { id: 'pr', photo: 'gone', uid: 'u1', kind: 'hurt' }, 'pc', after(1)),
      ev('photo.delete', { photo: 'gone' }, 'pc', after(2)));
    expect(state.problems.get('pr')!.photo).toBe('');
    expect(state.units.get('u1')!.health[0]!.photos).toEqual([]);
  });
});

describe('keeping and cleaning up pictures', () => {
  test('keep without keep:false keeps; clean-up skips kept pictures and missing units; thin marks', () => {
    const state = stateOf(
      ev('photo.keep', { photo: 'a' }, 'h1', after(1)),
      ev('photo.keep', { photo: 'b', keep: true }, 'h1', after(1)),
      ev('photo.keep', { photo: 'b', keep: false }, 'h1', after(2)),
      ev('photo.cleanup', { remove: [{ uid: 'nobody', id: 'x' }, { uid: 'nobody', id: 'a' }], thin: ['a', 'b', 7] }, 'pc', after(3)),
    );
    expect([...state.photoKept]).toEqual(['a']);
    expect(state.photoGone.size).toBe(0);
    expect([...state.photoThin]).toEqual(['b', '7']);
  });

  test('clean-up drops a child\'s fun and gallery pictures only', () => {
    const photo = (data: Record<string, unknown>, minutes: number) => ev('unit.photo', { uid: 'u1', ...data }, 'pc', after(minutes));
    const state = stateOf(ev('unit.add', { uid: 'u1', species: 'goat' }, 'pc', after(0)),
      photo({ slot: 'fun', photo: 'f1' }, 1), photo({ slot: 'fun', photo: 'f2' }, 2),
      photo({ slot: 'gallery', photo: 'f2', kid: true }, 3), photo({ slot: 'gallery', photo: 'g1' }, 4),
      ev('photo.cleanup', { remove: [{ uid: 'u1', id: 'f2' }, { uid: 'u1', id: 'g1' }] }, 'pc', after(5)));
    const unit = state.units.get('u1')!;
    expect(unit.funPhoto).toBe('f1');
    expect(unit.funPhotos!.map((f) => f.id)).toEqual(['f1']);
    expect(unit.gallery.map((g) => g.id)).toEqual(['g1']);
    expect([...state.photoGone]).toEqual(['f2', 'g1']);
  });
});
