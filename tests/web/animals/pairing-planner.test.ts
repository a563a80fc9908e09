import { describe, expect, test } from 'vitest';
import { pairingCandidates } from '../../../web/animals/pairing/candidates';
import { pairingMarkup, type PairingView } from '../../../web/animals/pairing/pairing-page';
import { DEFAULT_BOX_FIELDS } from '../../../web/animals/pedigree-card/box-fields';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';

const rabbit = (uid: string, sex: string, extra: Record<string, unknown> = {}) =>
  ev('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', sex, name: uid, ...extra }, 'pc', AT);

// The doe D is a half sister of B1 (shared sire G); B2 and B3 are unrelated; B4 is unrelated with a
// longer pedigree; G is her own sire; X is an outside buck; K is a goat; R is removed; S is sold; F another doe.
function farm() {
  return stateOf(
    rabbit('G', 'M'), rabbit('M1', 'F'), rabbit('M2', 'F'),
    rabbit('D', 'F', { sire: 'G', dam: 'M1' }),
    rabbit('B1', 'M', { sire: 'G', dam: 'M2' }),
    rabbit('Zed', 'M'), rabbit('Abe', 'M'),
    rabbit('P1', 'M'), rabbit('P2', 'F'), rabbit('P3', 'M', { sire: 'P1', dam: 'P2' }),
    rabbit('Bo', 'M', { sire: 'P3' }),
    rabbit('X', 'M', { status: 'reference' }),
    ev('unit.add', { uid: 'K', kind: 'animal', species: 'goat', status: 'active', sex: 'M' }, 'pc', AT),
    rabbit('R', 'M'), ev('unit.remove', { uid: 'R' }, 'pc', AT),
    rabbit('S', 'M'), ev('unit.status', { uid: 'S', status: 'sold', date: '2026-04-01', reason: '', note: '' }, 'pc', AT),
    rabbit('F', 'F'),
  );
}

describe('pairing candidates', () => {
  test('unrelated mates first by known generations then name; related ones after; outside only when asked', () => {
    const state = farm();
    const doe = state.units.get('D')!;
    const rows = (outside: boolean) => pairingCandidates(state, doe, outside).map((c) => [c.mate.uid, Math.round(c.coi * 1000) / 1000, c.known]);
    // Bo has 2 generations above him, D has 1: known = 1 + 1 for everyone with a parent, 1 for none.
    expect(rows(false)).toEqual([
      ['Bo', 0, 2], ['P3', 0, 2], ['Abe', 0, 1], ['P1', 0, 1], ['Zed', 0, 1], ['B1', 0.125, 2], ['G', 0.25, 1],
    ]);
    expect(rows(true).map((r) => r[0])).toContain('X');
    expect(pairingCandidates(state, doe, true).find((c) => c.mate.uid === 'B1')!.common).toEqual(['G']);
  });

  test("a buck's mates are the does; his own dam comes last", () => {
    const state = farm();
    expect(pairingCandidates(state, state.units.get('B1')!, false).map((c) => c.mate.uid)).toEqual(['F', 'M1', 'P2', 'D', 'M2']);
  });
});

const VIEW: PairingView = { outside: false, canRecord: true, fields: DEFAULT_BOX_FIELDS };

describe('pairing planner page', () => {
  test('the pick list of breeding animals', () => {
    const html = pairingMarkup(farm(), undefined, VIEW);
    expect(html).toContain('<h1>💞 Plan a pairing</h1>');
    expect(html).toContain('href="#/pairing/D"><b>D</b><small>Rabbits · Female</small>');
    expect(html).toContain('href="#/pairing/K"');
    expect(html).not.toContain('href="#/pairing/X"');
    expect(pairingMarkup(stateOf(), 'nobody', VIEW)).toContain('No breeding animals yet.');
  });

  test('rows in class colours, thin pedigrees flagged, the chosen mate drawn with highlights and the record button', () => {
    const html = pairingMarkup(farm(), 'D~B1', VIEW);
    expect(html).toContain('<h1>💞 Plan a pairing - D</h1>');
    expect(html).toContain('data-out="1">+ Outside bucks (from papers)</button>');
    expect(html).toContain('<a class="prow b2 on" href="#/pairing/D~B1"><span class="ppct t2">12.5%</span>');
    expect(html).toContain('Shared: G');
    expect(html).toContain('class="pknown thin" title="Only a little of the pedigree is entered - a low number here isn&#39;t proof">2 gens known ⚠');
    expect(html).toContain('<h3>B1 × D - the kits&#39; pedigree</h3>');
    expect(html).toContain('Inbreeding of the kits: <b class="t2">12.5%</b> · shared ancestors highlighted');
    expect(html).toContain('only 2 generations known - enter more of the pedigree for a real answer');
    expect(html.match(/pbox sire hl/g)).toHaveLength(2);
    expect(html).toContain('id="pairRecord">Record this breeding');
    expect(html).toContain('🖨 Print this pedigree');
    // The chart of min(4, max(3, known)) generations: 3 here.
    expect(html).toContain('grid-template-columns:repeat(3,');
  });

  test('no record button for an outside dam, nor without a breeding form', () => {
    const state = stateOf(rabbit('B', 'M'), rabbit('Y', 'F', { status: 'reference' }));
    const outside = pairingMarkup(state, 'B~Y', { ...VIEW, outside: true });
    expect(outside).toContain('- the kits&#39; pedigree');
    expect(outside).not.toContain('pairRecord');
    expect(pairingMarkup(farm(), 'D~Zed', { ...VIEW, canRecord: false })).not.toContain('pairRecord');
  });

  test('no mates, and no mate chosen', () => {
    const lonely = stateOf(rabbit('D', 'F'));
    expect(pairingMarkup(lonely, 'D', VIEW)).toContain('No bucks of this kind on the farm - try + Outside.');
    expect(pairingMarkup(lonely, 'D', { ...VIEW, outside: true })).toContain('No bucks of this kind on the farm.');
    expect(pairingMarkup(farm(), 'D', VIEW)).toContain('Tap a buck to see the kits&#39; pedigree.');
  });

  test('hostile names show as text', () => {
    const state = stateOf(rabbit('D', 'F', { name: '<img src=x onerror=alert(1)>' }), rabbit('B', 'M', { name: '"><script>' }));
    const html = pairingMarkup(state, 'D~B', VIEW);
    expect(html).not.toMatch(/<img|<script/);
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt;');
  });
});
