import { expect, test } from 'vitest';
import { checkRestoreBlock, idDigest, nonEmptyLines, PLACE_NOT_FOUND, restoredLines } from '../../../web/sync/restore/restore-lines';
import { looksLikeOtherFarm, pictureIdOf, readExport, restoreQuestion } from '../../../web/sync/restore/pick-model';

const line = (id: string, kind = 'note', data: Record<string, unknown> = {}): string =>
  JSON.stringify({ id, at: '2026-05-01T10:00:00.000Z', dev: 'd1', kind, data });
const mark = line('m1', 'restore.mark', { n: 3, from: 'barnlow-log.jsonl' });
const before = [line('a1'), line('a2')];
const restored = [line('r1'), line('r2'), line('r3')];
const since = [line('s1')];
const file = [...before, mark, ...restored, ...since];

test('a clean restore: exactly the mark and its lines come out, the rest stays in order', async () => {
  const sum = await idDigest(['r1', 'r2', 'r3']);
  const out = await checkRestoreBlock(file, 'm1', 3, sum, idDigest);
  expect(out).toEqual({ ok: true, block: { at: 2, lines: restored }, keep: [...before, ...since] });
});

test('a damaged line from the mark on refuses the cut and says which', async () => {
  const damagedTail = [...before, mark, ...restored, '{"id":"s1","at":"2026-05-0', ...since];
  const out = await checkRestoreBlock(damagedTail, 'm1', 3, undefined, idDigest);
  expect(out).toEqual({ ok: false, reason: expect.stringContaining('Line 4 after the restore\'s mark is damaged') });
  const damagedBlock = [...before, mark, line('r1'), 'garbage', line('r3')];
  expect((await checkRestoreBlock(damagedBlock, 'm1', 3, undefined, idDigest)).ok).toBe(false);
});

test('a foreign line where a restored one should be refuses the cut', async () => {
  const sum = await idDigest(['r1', 'r2', 'r3']);
  const foreign = [...before, mark, line('r1'), line('x9'), line('r3'), ...since];
  expect(await checkRestoreBlock(foreign, 'm1', 3, sum, idDigest)).toEqual({ ok: false, reason: expect.stringContaining('not the restored records') });
});

test('a missing mark, or too few lines after it, is not found', async () => {
  expect(await checkRestoreBlock(file, 'm2', 3, undefined, idDigest)).toEqual({ ok: false, reason: PLACE_NOT_FOUND });
  expect(await checkRestoreBlock([...before, mark, line('r1')], 'm1', 3, undefined, idDigest)).toEqual({ ok: false, reason: PLACE_NOT_FOUND });
  // A note that merely mentions the mark's id is not the mark.
  const mention = line('n1', 'note', { text: '"restore.mark" "m1"' });
  expect(restoredLines([mention, mark, ...restored], 'm1', 3)).toEqual(restored);
});

test('lines are read with LF or CRLF, blank lines passed over', () => {
  expect(nonEmptyLines('a\r\n\r\nb\n  \nc')).toEqual(['a', 'b', 'c']);
});

test('an export read against this device: records, damaged, new (first wins), known and the farm name', () => {
  const text = [
    line('k1'),
    line('n1', 'farm.set', { name: 'Oak Hollow' }),
    line('n1', 'note'),
    'not json',
    JSON.stringify({ id: 'x', kind: 7 }),
    JSON.stringify({ id: 'noTime', kind: 'note' }),
    line('n2', 'farm.set', { name: '' }),
    '',
  ].join('\r\n');
  const reading = readExport(text, (id) => id === 'k1');
  expect(reading).toMatchObject({ records: 4, damaged: 3, known: 1, farmName: 'Oak Hollow' });
  expect(reading.fresh.map((e) => e.id)).toEqual(['n1', 'n2']);
  expect(reading.fresh[0]!.kind).toBe('farm.set');
  expect(restoreQuestion(reading, 2)).toBe(
    '4 records in the backup, 2 of them not on this device (3 damaged lines will be skipped), and 2 pictures. They are added on this device first; nothing here is deleted or changed, and you can Undo it until you press Keep. Go ahead?',
  );
  expect(restoreQuestion(null, 0)).toMatch(/^No record log picked\. They/);
});

test.each([
  [21, 0, true],
  [20, 0, false],
  [21, 1, false],
])('another farm with %d events here and %d known: asks for the name %s', (events, known, asks) => {
  expect(looksLikeOtherFarm({ records: 3, damaged: 0, fresh: [{ id: 'a', at: '', dev: '', kind: 'note', data: {} }], known, farmName: '' }, events, true)).toBe(asks);
});

test.each([
  ['p1a2b3-c4.jpg', 'p1a2b3-c4'],
  ['PABC.JPEG', 'PABC'],
  ['pabc-t.jpg', 'pabc-t'],
  ['IMG_0001.jpg', null],
  ['p_1.jpg', null],
  ['pabc.png', null],
])('picture file %s -> %s', (name, id) => {
  expect(pictureIdOf(name)).toBe(id);
});
