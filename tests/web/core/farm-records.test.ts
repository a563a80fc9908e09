import { describe, expect, test } from 'vitest';
import { isParentDevice } from '../../../web/core/authority/device-authority';
import { applyEvent } from '../../../web/core/log/apply-event';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { AFTER, BEFORE, atMin, ev, stateOf } from './support/events';

const T = '2026-05-01T10:00:00.000Z';
const dset = (dev: string, fields: Record<string, unknown>, by = dev, at = T) => ev('device.set', { dev, ...fields }, by, at);

describe('device list', () => {
  test('the first device registers itself as parent; a later phone is a helper once a parent phone exists', () => {
    const state = stateOf(
      dset('p1', { name: 'Mom', kind: 'phone', parent: true, ver: '0.6.56' }),
      dset('p2', { name: 'Kid phone' }, 'p2', atMin(T, 1)),
    );
    expect(state.devices.get('p1')).toEqual({ dev: 'p1', name: 'Mom', kind: 'phone', pid: null, parent: true, ver: '0.6.56', seen: T });
    expect(isParentDevice(state, 'p1')).toBe(true);
    expect(isParentDevice(state, 'p2')).toBe(false);
  });

  test('at most two live parent phones; a PC can always be marked', () => {
    const state = stateOf(
      dset('pc', { kind: 'pc' }),
      dset('a', {}), dset('b', {}), dset('c', {}), dset('pc2', { kind: 'pc' }),
      dset('a', { parent: true }, 'pc'), dset('b', { parent: true }, 'pc'), dset('c', { parent: true }, 'pc'),
      dset('pc2', { parent: true }, 'pc'),
    );
    expect([...state.devices.values()].map((d) => [d.dev, d.parent])).toEqual([
      ['pc', false], ['a', true], ['b', true], ['c', false], ['pc2', true],
    ]);
    const afterRetire = rebuildState([...state.log, dset('a', { retired: true }, 'pc', atMin(T, 1)), dset('c', { parent: true }, 'pc', atMin(T, 2))]);
    expect(afterRetire.devices.get('c')?.parent).toBe(true);
  });

  test('a parent cannot retire itself; retiring clears parent and treat; unretiring restores use', () => {
    const state = stateOf(
      dset('pc', { kind: 'pc' }), dset('p', { parent: true, treat: true }, 'pc'),
      dset('pc', { retired: true }),
      dset('p', { retired: true }, 'pc', atMin(T, 1)),
    );
    expect(state.devices.get('pc')?.retired).toBeUndefined();
    expect(state.devices.get('p')).toMatchObject({ retired: atMin(T, 1), parent: false, treat: false });
    const back = rebuildState([...state.log, dset('p', { retired: false, parent: true }, 'pc', atMin(T, 2))]);
    expect(back.devices.get('p')).toMatchObject({ parent: true });
    expect(back.devices.get('p')?.retired).toBeUndefined();
  });

  test('a helper names itself only when registering; afterwards only its version reports count', () => {
    const state = stateOf(
      dset('pc', { kind: 'pc' }),
      dset('h', { name: 'x'.repeat(50), kind: 'phone', pid: 'kid', ver: 'v'.repeat(30) }),
      dset('h', { name: 'Renamed', kind: 'pc', parent: true }, 'h', atMin(T, 1)),
      dset('h', { dev: 'h', ver: '0.7.0' }, 'h', atMin(T, 2)),
      dset('h', { treat: true }, 'h', atMin(T, 3)),
    );
    expect(state.devices.get('h')).toEqual({
      dev: 'h', name: 'x'.repeat(40), kind: 'phone', pid: 'kid', parent: false, ver: '0.7.0', seen: atMin(T, 2),
    });
  });

  test('a retired device: only device.set passes the guard, and only a version report of its own', () => {
    const retire = dset('h', { retired: true }, 'pc', atMin(T, 5));
    const state = stateOf(
      dset('pc', { kind: 'pc' }), dset('h', {}), retire,
      ev('terms.ok', { v: 1, by: 'at retirement' }, 'h', atMin(T, 5)),
      ev('terms.ok', { v: 1, by: 'after' }, 'h', atMin(T, 5.0001)),
      dset('h', { ver: '1.0' }, 'h', atMin(T, 6)),
    );
    expect(state.terms?.map((t) => t.by)).toEqual(['at retirement']);
    expect(state.devices.get('h')?.ver).toBe('1.0');
  });
});

describe('farm settings and terms', () => {
  test('each field replaces the stored one whole; alert defaults and feed modes are completed', () => {
    const state = stateOf(ev('farm.set', {
      name: 'Hill Farm', choreTimes: { am: '06:30' }, alertDefaults: { big: ['2d'] }, feedModes: { log: true },
    }, 'pc', T));
    expect(state.farm).toMatchObject({
      name: 'Hill Farm', choreTimes: { am: '06:30' }, alertDefaults: { big: ['2d'], timed: [], other: [] },
      feedModes: { ration: true, log: true, recount: true, cost: true }, rebreedDays: 35,
    });
    const again = rebuildState([...state.log, ev('farm.set', { choreTimes: { pm: '19:00' } }, 'pc', atMin(T, 1))]);
    expect(again.farm.choreTimes).toEqual({ pm: '19:00' });
  });

  test('a helper after the cut-off only turns feed logging on', () => {
    const base = [dset('pc', { kind: 'pc' }), dset('h', {})];
    const data = { name: 'Renamed', feedModes: { log: true, cost: false } };
    expect(stateOf(...base, ev('farm.set', data, 'h', AFTER)).farm).toMatchObject({
      name: 'My farm', feedModes: { ration: true, log: true, recount: true, cost: true },
    });
    expect(stateOf(...base, ev('farm.set', data, 'h', BEFORE)).farm.name).toBe('Renamed');
  });

  test('stored settings share nothing with event data and never take prototype keys', () => {
    const data = JSON.parse('{"customBreeds":{"goat":["Boer"],"__proto__":{"polluted":1}},"__proto__":{"x":1},"constructor":"c"}');
    const e = ev('farm.set', data, 'pc', T);
    const state = stateOf(e);
    state.farm.customBreeds.goat?.push('Nubian');
    expect(e.data).toEqual(JSON.parse('{"customBreeds":{"goat":["Boer"],"__proto__":{"polluted":1}},"__proto__":{"x":1},"constructor":"c"}'));
    expect(Object.getPrototypeOf(state.farm)).toBe(Object.prototype);
    expect(Object.getPrototypeOf(state.farm.customBreeds)).toBe(Object.prototype);
    expect(Object.keys(state.farm.customBreeds)).toEqual(['goat']);
    expect(typeof state.farm.constructor).toBe('function');
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  test('terms agreements are appended with coerced fields', () => {
    const state = stateOf(ev('terms.ok', { v: 3, by: 'Pat' }, 'p', T), ev('terms.ok', { v: '4', by: 'b'.repeat(90) }, 'q', atMin(T, 1)));
    expect(state.terms).toEqual([
      { v: 3, by: 'Pat', dev: 'p', at: T },
      { v: 0, by: 'b'.repeat(80), dev: 'q', at: atMin(T, 1) },
    ]);
  });
});

describe('sitter links', () => {
  const sid = 'abcdefghijklmnop';
  test('made by a parent with a secret; defaults, cuts, perms and the secret that never changes', () => {
    const state = stateOf(
      dset('pc', { kind: 'pc' }),
      ev('sitter.link', { sid, secret: 's1', name: 'n'.repeat(130), perms: { treat: 1, map: false, extra: true }, pids: ['a', 3, 'b'] }, 'pc', T),
      ev('sitter.link', { sid, secret: 's2', note: 'feed at 6', stopped: true }, 'pc', atMin(T, 1)),
      ev('sitter.link', { sid: 'abcdefghijklmno', secret: 's' }, 'pc', T),
      ev('sitter.link', { sid: 'bcdefghijklmnopq' }, 'pc', T),
      ev('sitter.link', { sid: 'cdefghijklmnopqr', secret: 's' }, 'helper', T),
    );
    expect([...state.sitLinks.keys()]).toEqual([sid]);
    expect(state.sitLinks.get(sid)).toEqual({
      sid, name: 'n'.repeat(120), from: '2026-05-01', to: '2026-05-01', pin: '', secret: 's1', pids: ['a', 'b'],
      perms: { animals: true, map: false, eggs: true, feed: true, milk: true, treat: true, emergency: false, notes: false },
      note: 'feed at 6', phone: '', vet: '', vetPhone: '', made: T, by: 'pc', stopped: atMin(T, 1),
    });
  });
});

describe('change requests', () => {
  test('insert once, decided once by a parent', () => {
    const req = { rid: 'r1', target: 'ev9', what: 'drop', kind: 'weight', data: { kg: 3 }, label: 'l'.repeat(250), by: 'kid' };
    const state = stateOf(
      dset('pc', { kind: 'pc' }), dset('h', {}),
      ev('change.req', req, 'h', T),
      ev('change.req', { ...req, label: 'second' }, 'h', atMin(T, 1)),
      ev('change.req', { rid: 'r2' }, 'h', T),
      ev('change.decide', { rid: 'r1', ok: true }, 'h', atMin(T, 2)),
      ev('change.decide', { rid: 'r1', ok: false, reason: 'no' }, 'pc', atMin(T, 3)),
      ev('change.decide', { rid: 'r1', ok: true }, 'pc', atMin(T, 4)),
    );
    expect([...state.changeReqs.keys()]).toEqual(['r1']);
    expect(state.changeReqs.get('r1')).toEqual({
      rid: 'r1', at: T, dev: 'h', by: 'kid', target: 'ev9', what: 'edit', kind: 'weight', data: { kg: 3 },
      label: 'l'.repeat(200), status: 'no', decided: { at: atMin(T, 3), reason: 'no' },
    });
  });

  test('applyEvent never throws on ill-typed data', () => {
    const state = stateOf();
    for (const kind of ['device.set', 'farm.set', 'terms.ok', 'sitter.link', 'change.req', 'change.decide', 'rec.void', 'zzz']) {
      for (const data of [{}, { dev: 5, sid: [], rid: {}, target: null, v: 'x', perms: 'y', pids: 'z', fields: 1 }]) {
        expect(() => applyEvent(state, ev(kind, data, 'd', T))).not.toThrow();
      }
    }
  });
});
