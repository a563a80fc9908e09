import { describe, expect, test } from 'vitest';
import { buildUnit, newBatch, updateBatch } from '../../../web/core/state/unit';
import { cleanWebLink } from '../../../web/core/state/web-link';

const AT = '2026-04-02T15:00:00.000Z';

describe('building units', () => {
  test.each([
    [{ kind: 'group', count: '12' }, 12], [{ kind: 'animal', count: 5 }, 1], [{ kind: 'eggs', count: -3 }, 0],
    [{ kind: 'group', count: 'many' }, 0], [{ kind: 'colony', count: 9 }, 1], [{ kind: 'horse', count: 9 }, 1],
  ])('count of %j is %i', (input, want) => {
    expect(buildUnit({ uid: 'u', ...input }, AT).count).toBe(want);
  });

  test('defaults and given fields', () => {
    const unit = buildUnit({
      uid: 'u1', species: 'goat', sex: 'X', tag: 'G-1', birth: '2026-01-05', status: 'sold', breedMix: [],
      target: '', rebreedDays: '', papersWt: 0, name: 'Nan',
    }, AT);
    expect(unit).toMatchObject({
      uid: 'u1', kind: 'animal', species: 'goat', name: 'Nan', sex: 'U', tag: 'G-1', status: 'active',
      tagHistory: [{ tag: 'G-1', from: '2026-01-05' }], breedMix: null, target: '', rebreedDays: '', gestation: null,
      photo: null, idPhoto2: null, created: AT, removedAt: null, notes: [], health: [], gallery: [],
    });
    expect('papersWt' in unit).toBe(false);
    expect('batch' in unit).toBe(false);
    expect(buildUnit({ papersWt: '' }, AT).papersWt).toBeUndefined();
    expect(buildUnit({ papersWt: '12 lb 4 oz' }, AT).papersWt).toBe('12 lb 4 oz');
    expect(buildUnit({ status: 'reference' }, AT).status).toBe('reference');
  });

  test('a group batch takes its base from the batch, the unit and the event; explicit empties win', () => {
    const fromEvent = buildUnit({ kind: 'group', count: 25, batch: {} }, AT).batch;
    expect(fromEvent).toMatchObject({ arrived: '2026-04-02', hatched: null, started: 25, feedMode: 'own', doa: 0 });
    const fromUnit = buildUnit({ kind: 'group', count: 25, birth: '2026-03-01', acquired: '2026-03-10', batch: { feedMode: 'ration' } }, AT).batch;
    expect(fromUnit).toMatchObject({ arrived: '2026-03-10', hatched: '2026-03-01', feedMode: 'ration' });
    const explicit = buildUnit({ kind: 'group', birth: '2026-03-01', batch: { hatched: '', arrived: '' } }, AT).batch;
    expect(explicit).toMatchObject({ hatched: null, arrived: '2026-03-01' });
    expect(buildUnit({ kind: 'animal', batch: {} }, AT).batch).toBeUndefined();
  });

  test('updateBatch takes present fields with their cuts and bounds', () => {
    const batch = newBatch({ feeds: ['f1', 2] }, { arrived: '2026-01-01', hatched: null, started: 10 });
    expect(batch.feeds).toEqual(['f1', '2']);
    updateBatch(batch, {
      hatchery: 'h'.repeat(250), tracking: null, trackUrl: 'https://x.test/a b', ordered: '', shipDue: '2026-02-01',
      started: -1, doa: 2.6, feedMode: 'other', leftover: -4,
    });
    expect(batch).toMatchObject({
      hatchery: 'h'.repeat(200), tracking: '', trackUrl: '', ordered: null, shipDue: '2026-02-01', started: 10, doa: 3,
      feedMode: 'own', leftover: 0,
    });
    updateBatch(batch, { started: 0, doa: 'x', leftover: 1.5, trackUrl: ' HTTPS://ship.test/1 ' });
    expect(batch).toMatchObject({ started: 0, doa: 0, leftover: 1.5, trackUrl: 'HTTPS://ship.test/1' });
  });
});

describe('web links', () => {
  test.each([
    ['HTTPS://example.test/track?id=1', 'HTTPS://example.test/track?id=1'], ['  http://a.test ', 'http://a.test'],
    ['https://a.test/x y', ''], ['javascript:alert(1)', ''], ['https://a.test/"x', ''], ["https://a.test/'", ''],
    ['https://a.test/<b>', ''], [`https://a.test/${'x'.repeat(1985)}`, ''], [`https://a.test/${'x'.repeat(1984)}`, `https://a.test/${'x'.repeat(1984)}`], [42, ''], [null, ''],
  ])('cleanWebLink case %#', (value, want) => {
    expect(cleanWebLink(value)).toBe(want);
  });
});
