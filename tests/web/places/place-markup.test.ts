import { expect, test } from 'vitest';
import { locationsCard } from '../../../web/places/locations-card';
import { locationsMarkup } from '../../../web/places/locations-page';
import { placeMarkup } from '../../../web/places/place-page';
import { HOSTILE } from '../../support/hostile';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';

// Place names, animal names and chore titles are the farm's own text: every page shows them as text.
test.each(HOSTILE.filter((t) => t.includes('<')).map((t) => [t]))('%j is shown as text on the places pages and card', (text) => {
  const s = stateOf(
    ev('farm.set', { locations: [text, `Barn › ${text}`], locOff: [`${text} old`] }, 'pc', AT),
    ev('unit.add', { uid: 'u1', species: text, name: text, location: `Barn › ${text}` }, 'pc', AT),
    ev('unit.add', { uid: 'u2', species: 'goat', name: text, location: '' }, 'pc', AT),
    ev('chore.set', { cid: 'c1', title: text, loc: 'Barn', start: '2026-05-01' }, 'pc', AT),
    ev('unit.edit', { uid: 'u1', fields: { location: text }, moveDate: '2026-05-01' }, 'pc', AT),
  );
  const pages = [
    locationsMarkup(s, 'list', true, '2026-05-02'),
    placeMarkup(s, text, '2026-05-02'),
    placeMarkup(s, 'Barn', '2026-05-02'),
    locationsCard(s, true),
  ];
  for (const html of pages) {
    expect(html).not.toContain(text);
    expect(html).not.toMatch(/<(script|img|svg)\b/);
  }
});
