import { describe, expect, test } from 'vitest';
import { esc } from '../../../web/core/kit/escape';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import { funPicturesStrip, picturesOfMe } from '../../../web/documents/pictures/kid-picture-cards';
import { picturesMarkup } from '../../../web/documents/pictures/pictures-page';
import { HOSTILE } from '../../support/hostile';
import { ev } from '../core/support/events';

const AT = '2026-11-02T10:00:00.000Z';
const at = (m: number) => new Date(Date.parse(AT) + m * 60_000).toISOString();

function farm(...more: LogEvent[]) {
  return rebuildState([
    ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', '2026-01-01T00:00:00.000Z'),
    ev('device.set', { dev: 'h1', kind: 'phone' }, 'h1', '2026-01-01T00:01:00.000Z'),
    ev('person.set', { pid: 'k', name: 'Ada', role: 'youth', active: true }, 'pc', AT),
    ev('person.set', { pid: 'b', name: 'Ben', role: 'youth', active: true }, 'pc', AT),
    ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: 'Daisy', status: 'active' }, 'pc', AT),
    ev('unit.add', { uid: 'g2', kind: 'animal', species: 'goat', name: 'Fern', status: 'active' }, 'pc', AT),
    ev('pic.add', { id: 'p1', photo: 'ph1', by: 'k', uids: ['g1', 'g2'], pids: ['k', 'gone'], tags: ['show'] }, 'h1', at(1)),
    ev('pic.add', { id: 'p2', photo: 'ph2', by: 'b', uids: [], pids: ['b'], tags: ['fun'] }, 'pc', at(2)),
    ...more,
  ]);
}

const count = (html: string, text: string) => html.split(text).length - 1;

describe('the Farm pictures page', () => {
  test.each([
    ['', ['ph2', 'ph1']],
    ['p:k', ['ph1']],
    ['p:gone', ['ph1']],
    ['a:g2', ['ph1']],
    ['t:fun', ['ph2']],
    ['t:none', []],
  ])('filter %j shows %j', (filter, photos) => {
    const html = picturesMarkup(farm(), filter, false, true, 'pc');
    expect([...html.matchAll(/class="bigthumb" data-pic="([^"]+)"/g)].map((m) => m[1])).toEqual(photos);
    if (photos.length === 0) expect(html).toContain('No pictures with that tag.');
  });

  test('a person no longer on the farm is no choice; every tag is, sorted', () => {
    const html = picturesMarkup(farm(), '', false, true, 'pc');
    expect(html).not.toContain('data-pf="p:gone"');
    expect(html).toContain('Everything (2)');
    expect(html.indexOf('data-pf="t:fun"')).toBeLessThan(html.indexOf('data-pf="t:show"'));
  });

  test('a picture already an animal\'s head shot offers the head-shot button only for the other', () => {
    const html = picturesMarkup(farm(ev('unit.photo', { uid: 'g1', photo: 'ph1' }, 'pc', at(3))), 'a:g1', false, true, 'pc');
    expect(count(html, 'data-head=')).toBe(1);
    expect(html).toContain('🏅 Head shot: Fern');
  });

  test.each([
    [true, false, 'pc', 2],
    [false, false, 'h1', 1],
    [false, true, 'h1', 0],
  ])('parent %s, kids mode %s on %s: %i "Take it off" buttons', (parent, kids, device, n) => {
    const html = picturesMarkup(farm(), '', kids, parent, device);
    expect(count(html, 'data-off=')).toBe(n);
    expect(html.includes('‹ Back')).toBe(kids);
  });

  test('no pictures at all', () => {
    expect(picturesMarkup(rebuildState([]), '', false, false, 'pc')).toContain('No pictures yet.');
  });

  test.each(HOSTILE.slice(0, 3))('hostile text shows as text: %s', (evil) => {
    const state = farm(ev('pic.add', { id: 'p3', photo: evil, by: 'k', pids: ['k'], tags: [evil], note: evil }, 'pc', at(4)),
      ev('person.set', { pid: 'k', name: evil, role: 'youth', active: true }, 'pc', at(5)));
    for (const html of [picturesMarkup(state, '', false, true, 'pc'), picturesOfMe(state, 'k')]) {
      expect(html).not.toMatch(/<script|<svg|<img src=x/);
      expect(html).toContain(esc(evil));
    }
  });
});

describe('the kids\' pictures cards', () => {
  test('pictures of me name the sender when someone else sent it', () => {
    const state = farm();
    const html = picturesOfMe(state, 'k');
    expect(html).toContain('📷 Pictures of me');
    expect(html).not.toContain('from Ada');
    expect(picturesOfMe(farm(ev('pic.add', { id: 'p4', photo: 'ph4', by: 'b', pids: ['k'] }, 'pc', at(6))), 'k')).toContain('from Ben');
    expect(picturesOfMe(state, 'nobody')).toBe('');
  });

  test('the animal strip skips pictures deleted everywhere and marks kept ones', () => {
    const state = farm(
      ev('unit.photo', { uid: 'g1', slot: 'fun', photo: 'f1', by: 'k', date: '2026-11-01' }, 'h1', at(1)),
      ev('unit.photo', { uid: 'g1', slot: 'fun', photo: 'f2', by: 'k', date: '2026-11-02' }, 'h1', at(2)),
      ev('unit.photo', { uid: 'g1', slot: 'fun', photo: 'f3', by: 'k', date: '2026-11-02' }, 'h1', at(3)),
      ev('photo.delete', { photo: 'f1' }, 'pc', at(4)),
      ev('photo.keep', { photo: 'f2', keep: true }, 'pc', at(5)),
    );
    const unit = state.units.get('g1')!;
    const html = funPicturesStrip(state, unit, true);
    expect([...html.matchAll(/data-pic="([^"]+)"/g)].map((m) => m[1])).toEqual(['f3', 'f2']);
    expect(html).toContain(esc("2 · the newest shows on Daisy's chores"));
    expect(html).toContain('data-fkeep="f2" data-kept="1"');
    expect(html).toContain('The newest 10 are kept');
    expect(funPicturesStrip(state, unit, false)).not.toContain('data-fofficial');
    expect(funPicturesStrip(state, state.units.get('g2')!, true)).toBe('');
  });
});

describe('a farm of many pictures', () => {
  const pictures = (n: number, tag: (i: number) => string) =>
    Array.from({ length: n }, (_, i) => ev('pic.add', { id: `m${i}`, photo: `mph${i}`, by: 'k', uids: ['g1'], pids: ['k'], tags: [tag(i)] }, 'h1', at(10 + i)));

  test.each([
    ['every picture', '', 130, 50, 'Show 50 more (82 left)'],
    ['a tag of 65', 't:odd', 130, 50, 'Show the last 15'],
    ['a tag of 45', 't:few', 130, 45, null],
  ])('%s: the newest fifty cards first, then the button for the rest', (_name, filter, n, cards, button) => {
    const html = picturesMarkup(farm(...pictures(n, (i) => (i % 2 ? 'odd' : i < 90 ? 'few' : 'none'))), filter, false, true, 'pc');
    expect(count(html, 'class="card farmpic"')).toBe(cards);
    expect(count(html, 'data-more="pictures"')).toBe(button ? 1 : 0);
    if (button) expect(html).toContain(`>${button}</button>`);
    // The newest first: the last one sent leads the grid.
    if (filter === '') expect(html.indexOf(`data-pic="mph${n - 1}"`)).toBeLessThan(html.indexOf(`data-pic="mph${n - 2}"`));
    expect(html).toContain(`Everything (${n + 2})`);
  });
});

