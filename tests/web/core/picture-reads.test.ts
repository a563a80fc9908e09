import { beforeEach, describe, expect, test, vi } from 'vitest';

// The host's picture store: the data by stored id; reading an id it hasn't got fails, as the host's does.
const stored = new Map<string, string>();
const reads: string[] = [];

vi.mock('../../../web/core/bridge', () => ({
  inHost: true,
  callHost: async (command: string, args: { id: string; data?: string }) => {
    if (command === 'save_photo') {
      stored.set(args.id, args.data!);
      return null;
    }
    if (command !== 'read_photo') throw new Error(`unexpected ${command}`);
    reads.push(args.id);
    const data = stored.get(args.id);
    if (data === undefined) throw new Error('No such file or directory');
    return data;
  },
}));

const { lookAgainForPicture, pictureUrl, writePictureData } = await import('../../../web/core/store/pictures');
const { fullPictureCache, missingPictureData, previewCache } = await import('../../../web/core/store/picture-cache');

beforeEach(() => {
  for (const kept of [stored, fullPictureCache, previewCache, missingPictureData]) kept.clear();
  reads.length = 0;
});

describe('reading pictures a page shows', () => {
  test('a picture this device hasn\'t got is asked of the store once, however often the page is drawn', async () => {
    for (let draw = 0; draw < 3; draw++) expect(await pictureUrl('pGone', true)).toBeNull();
    expect(reads).toEqual(['pGone-t', 'pGone']);
  });

  test.each([
    ['its preview', 'pLate-t', 'data:image/jpeg;base64,PREVIEW'],
    ['the full picture', 'pLate', 'data:image/jpeg;base64,FULL'],
  ])('a missing picture shows once %s arrives (synced, restored)', async (_name, id, url) => {
    expect(await pictureUrl('pLate', true)).toBeNull();
    await writePictureData(id, url.slice(url.indexOf(',') + 1));
    expect(await pictureUrl('pLate', true)).toBe(url);
  });

  test('a look that waits for a picture asks the store again, and finds one that landed there', async () => {
    expect(await pictureUrl('pSent')).toBeNull();
    stored.set('pSent', 'FULL');
    lookAgainForPicture('pSent');
    expect(await pictureUrl('pSent')).toBe('data:image/jpeg;base64,FULL');
  });

  test('a read asked before a write lands cannot leave the written picture noted as missing', async () => {
    const before = pictureUrl('pRace', true);
    await writePictureData('pRace-t', 'PREVIEW');
    expect(await before).toBeNull();
    expect(await pictureUrl('pRace', true)).toBe('data:image/jpeg;base64,PREVIEW');
  });
});
