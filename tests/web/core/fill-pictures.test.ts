import { beforeEach, describe, expect, test, vi } from 'vitest';
import { HOSTILE } from '../../support/hostile';

// The store as this device has it: full pictures and previews ("<id>-t") by id.
const stored = new Map<string, string>();
const asked: Array<[string, boolean]> = [];

vi.mock('../../../web/core/store/pictures', () => ({
  pictureUrl: async (id: string, preferPreview = false) => {
    asked.push([id, preferPreview]);
    return stored.get(preferPreview ? `${id}-t` : id) ?? null;
  },
}));

const { fillPictures } = await import('../../../web/core/store/fill-pictures');

/** An image as the helper sees it, which records every property written and whether it left the page. */
function image(data: Record<string, string>) {
  const writes: Array<[string, unknown]> = [];
  const state = { removed: false };
  const target = { dataset: data, src: '', remove: () => { state.removed = true; } };
  const img = new Proxy(target, {
    set(t, key, value) {
      writes.push([String(key), value]);
      return Reflect.set(t, key, value);
    },
  });
  return { img, writes, state };
}

function rootOf(images: unknown[]) {
  const selectors: string[] = [];
  return { selectors, root: { querySelectorAll: (selector: string) => { selectors.push(selector); return images; } } as unknown as ParentNode };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const HOSTILE_ID = HOSTILE[1]!;

beforeEach(() => {
  stored.clear();
  asked.length = 0;
  stored.set('pBarn', 'data:image/jpeg;base64,FULL');
  stored.set('pBarn-t', 'data:image/jpeg;base64,PREVIEW');
  stored.set(`${HOSTILE_ID}-t`, 'data:image/jpeg;base64,HOSTILE');
});

describe('filling the thumbnails under a root', () => {
  test.each([
    ['a stored picture shows its preview', { pic: 'pBarn' }, {}, [['src', 'data:image/jpeg;base64,PREVIEW']], false],
    ['data-full asks for the full picture', { pic: 'pBarn', full: '' }, {}, [['src', 'data:image/jpeg;base64,FULL']], false],
    ['a missing picture stays as drawn', { pic: 'pGone' }, {}, [], false],
    ['a missing picture leaves the page when asked to', { pic: 'pGone' }, { dropMissing: true }, [], true],
    ['a found picture stays when missing ones are dropped', { pic: 'pBarn' }, { dropMissing: true }, [['src', 'data:image/jpeg;base64,PREVIEW']], false],
    ['an image without an id asks for the empty id and stays', {}, {}, [], false],
    ['a hostile id only reaches the store; the page gets the data URL', { pic: HOSTILE_ID }, {}, [['src', 'data:image/jpeg;base64,HOSTILE']], false],
    ['a hostile id that is missing writes nothing', { pic: `${HOSTILE_ID}x` }, { dropMissing: true }, [], true],
  ])('%s', async (_name, data, options, writes, removed) => {
    const one = image(data as Record<string, string>);
    fillPictures(rootOf([one.img]).root, options);
    await settle();
    expect(one.writes).toEqual(writes);
    expect(one.state.removed).toBe(removed);
    expect(asked).toEqual([[(data as { pic?: string }).pic ?? '', !('full' in data)]]);
  });

  test.each([
    ['every image with a picture id', {}, 'img[data-pic]'],
    ['only those inside a part of the page', { within: '#healthCard' }, '#healthCard img[data-pic]'],
  ])('%s', (_name, options, selector) => {
    const { root, selectors } = rootOf([]);
    fillPictures(root, options);
    expect(selectors).toEqual([selector]);
  });

  test('each image gets its own picture', async () => {
    stored.set('pHen-t', 'data:image/jpeg;base64,HEN');
    const images = [image({ pic: 'pBarn' }), image({ pic: 'pHen' }), image({ pic: 'pGone' })];
    fillPictures(rootOf(images.map((i) => i.img)).root, { dropMissing: true });
    await settle();
    expect(images.map((i) => [i.writes, i.state.removed])).toEqual([
      [[['src', 'data:image/jpeg;base64,PREVIEW']], false],
      [[['src', 'data:image/jpeg;base64,HEN']], false],
      [[], true],
    ]);
  });
});
