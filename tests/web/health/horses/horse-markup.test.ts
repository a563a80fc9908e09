import { describe, expect, test } from 'vitest';
import { esc } from '../../../../web/core/kit/escape';
import { barnSheetMarkup, keepApartWarning } from '../../../../web/health/horses/barn-sheet';
import { emergencyCardMarkup, horseIdLine } from '../../../../web/health/horses/emergency-card-page';
import { horsePapersSection } from '../../../../web/health/horses/papers-section';
import { sampleFormsMarkup } from '../../../../web/health/horses/sample-forms-page';
import { stallCardMarkup } from '../../../../web/health/horses/stall-card-page';
import { statementArgument, statementMarkup, statementMonths } from '../../../../web/health/horses/statement-page';
import { HOSTILE } from '../../../support/hostile';
import { boarding, charge, farm, horse, payment, rec } from './horse-farms';

const text = (html: string) => html.replace(/<br>/g, '\n').replace(/<[^>]+>/g, '').replace(/&#39;/g, "'").replace(/&quot;/g, '"')
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&').replace(/\u00a0/g, ' ');
const TODAY = '2026-06-15';

describe('the monthly statement', () => {
  const boarder = () => farm(
    horse('h', { name: 'Dusty' }), rec('farm.set', { name: 'Hill Farm', address: '1 Road\nTown', phone: '555-0100' }),
    boarding('h', { rate: 300, start: '2026-03-10', includes: 'stall, hay', email: 'o@x.test' }),
    rec('horse.set', { uid: 'h', card: { owner: 'Ann Lee' } }),
    charge('h', 'c', '2026-04-05', 50), payment('h', 'p1', '2026-03-20', 100), payment('h', 'p2', '2026-04-10', 200, 'Check #7'),
  );

  test('a part month: its days, the carried balance, charges, payments with their note, and the balance due', () => {
    const march = text(statementMarkup(boarder(), 'h|2026-03', TODAY, 'en-US'));
    expect(march).toContain('Board - $300.00 a month (22 days) (stall, hay)$212.90');
    expect(march).toContain('Mar 20, 2026Payment - thank you-$100.00');
    expect(march).toContain('Balance due$112.90');
    expect(march).not.toContain('Balance from before');
    const april = text(statementMarkup(boarder(), 'h|2026-04', TODAY, 'en-US'));
    expect(april).toContain('Balance from before April 2026$112.90');
    expect(april).toContain('Apr 5, 2026charge c$50.00');
    expect(april).toContain('Payment - thank you (Check #7)-$200.00');
    expect(april).toContain('Balance due$262.90');
    expect(april).toMatch(/Hill Farm1 Road\nTown555-0100Boarding statementApril 2026For: Ann Leeo@x.testHorse: Dusty/);
  });

  test('the month list runs from the start month to this month, newest first; a bad month is this month', () => {
    expect(statementMonths('2026-03-10', '2026-04', TODAY)).toEqual(['2026-06', '2026-05', '2026-04', '2026-03']);
    expect(statementArgument('h|13', TODAY)).toEqual({ uid: 'h', month: '2026-06' });
    expect(statementArgument('a|b|2026-01', TODAY)).toEqual({ uid: 'a|b', month: '2026-01' });
    const html = statementMarkup(boarder(), 'h|2026-05', TODAY, 'en-US');
    expect([...html.matchAll(/<option value="([^"]+)"( selected)?/g)].map((m) => m[1] + (m[2] ? '*' : ''))).toEqual(['2026-06', '2026-05*', '2026-04', '2026-03']);
  });

  test('payments above what is owed read "Credit" without a sign; a daily rate shows its days', () => {
    const state = farm(horse('h'), boarding('h', { rate: 12, per: 'day', start: '2026-03-10' }), payment('h', 'p', '2026-03-11', 300));
    const html = text(statementMarkup(state, 'h|2026-03', TODAY, 'en-US'));
    expect(html).toContain('Board - $12.00 a day × 22 days$264.00');
    expect(html).toContain('Credit$36.00');
  });

  test('a horse without boarding has no statement', () => {
    expect(text(statementMarkup(farm(horse('h')), 'h|2026-03', TODAY))).toContain('No boarding set up.Animals');
  });
});

describe('the horse care card', () => {
  const view = { parent: true, today: TODAY };

  test('boarding this month, turnout warning, feeding chart with earlier charts, blanketing', () => {
    const state = farm(
      horse('a', { name: 'Ash' }), horse('b', { name: 'Bella', sex: 'F' }),
      boarding('a', { rate: 300, start: '2026-05-01' }), rec('horse.set', { uid: 'a', card: { owner: 'Ann', ownerPhone: '555-1' } }),
      charge('a', 'c', '2026-06-02', 25), payment('a', 'p', '2026-06-03', 100),
      rec('horse.set', { uid: 'a', turnout: 'Mares', apart: ['b'] }), rec('horse.set', { uid: 'b', turnout: 'mares' }),
      rec('horse.set', { uid: 'a', feed: [{ what: 'Hay', am: '2 flakes' }], feedFrom: '2026-05-01' }),
      rec('horse.set', { uid: 'a', feed: [{ what: 'Hay', am: '3 flakes', pm: '3 flakes' }], feedFrom: '2026-06-01' }),
      rec('horse.set', { uid: 'a', blanket: [{ below: 30, blanket: 'Heavy' }, { below: 50, blanket: 'Sheet' }], clipped: true }),
    );
    const html = text(horsePapersSection(state, state.units.get('a')!, view));
    expect(html).toContain('Owner Ann 📞 555-1 · $300.00 a month · since May 1');
    expect(html).toContain('This month so far: board $300.00 + extras $25.00 + earlier balance $300.00 − paid $100.00 = $525.00 owed');
    expect(html).toContain('Group Mares · keep apart from Bella · Barn sheet');
    expect(html).toContain('⚠ In the same turnout group as Bella - marked to be kept apart.');
    expect(html).toContain('Since Jun 1. Earlier charts (1)');
    expect(html).toContain('below 50°F: Sheet · below 30°F: Heavy · clipped');
    expect(html).toContain('No papers yet.');
    expect(html).toContain('No visits recorded yet. · every 7 weeks (Usual - set this horse\'s own)');
    expect(html).not.toContain('Heat cycle');
  });

  test('a breeding mare shows her last heat, its signs and the next one; rides of this month are summed', () => {
    const state = farm(
      horse('m', { name: 'Mia', sex: 'F', purpose: 'Breeding stock' }),
      rec('dated', { uid: 'm', date: '2026-06-02', type: 'heat', d: { rid: 'h1', signs: ['Winking', 'Tail raised'], note: '' } }),
      rec('dated', { uid: 'm', date: '2026-05-30', type: 'ride', d: { rid: 'r0', mins: 60, kind: 'Trail', who: 'Ann', note: '' } }),
      rec('dated', { uid: 'm', date: '2026-06-03', type: 'ride', d: { rid: 'r1', mins: 30, kind: 'Lesson', who: 'Mia K', note: 'canter leads' } }),
      rec('dated', { uid: 'm', date: '2026-06-04', type: 'ride', d: { rid: 'r2', mins: null, kind: '', who: '', note: '' } }),
    );
    const html = text(horsePapersSection(state, state.units.get('m')!, view));
    expect(html).toContain('Last heat Jun 2 (Winking, Tail raised) · next about Jun 23 (Day 21)');
    expect(html).toContain('This month: 30 min in 2 sessions.');
    expect(html).toContain('Jun 3 · Lesson · 30 min · Mia K · canter leads');
    expect(html).toContain('Jun 4 · Ride');
    expect(html.indexOf('Jun 4 · Ride')).toBeLessThan(html.indexOf('Jun 3 · Lesson'));
  });

  test('a helper device sees no boarding of a non-boarder and no change buttons', () => {
    const state = farm(horse('a'));
    const html = horsePapersSection(state, state.units.get('a')!, { parent: false, today: TODAY });
    expect(text(html)).not.toContain('Boarding');
    expect(html).not.toContain('data-h="paper"');
    expect(html).toContain('data-h="farrier"');
    expect(html).toContain('data-h="ride"');
  });

  test('papers by expiry with their style, the farrier cycle, counts and dewormers', () => {
    const state = farm(
      horse('a'),
      rec('horse.paper', { uid: 'a', id: 'reg', kind: 'registration', number: 'R1', issued: '2020-01-02' }),
      rec('horse.paper', { uid: 'a', id: 'cog', kind: 'coggins', number: '77', issued: '2026-01-10', expires: '2026-07-01', vet: 'Dr Vet' }),
      rec('horse.set', { uid: 'a', farrierDays: 42 }),
      rec('dated', { uid: 'a', date: '2026-05-20', type: 'farrier', d: { vid: 'v', who: 'Sam', work: 'Trim', note: '', mid: 'farr-v' } }),
      rec('money.set', { mid: 'farr-v', date: '2026-05-20', kind: 'expense', category: 'farrier / hoof care', amount: 45, uid: 'a' }),
      rec('dated', { uid: 'a', date: '2026-05-01', type: 'fec', d: { epg: 600 } }),
      rec('dated', { uid: 'a', date: '2026-05-14', type: 'fec', d: { epg: 150, after: true, drop: 75 } }),
      rec('treat', { tid: 't', uids: ['a'], date: '2026-05-02', product: 'Quest Gel', active: 'moxidectin', reason: '' }),
    );
    const html = horsePapersSection(state, state.units.get('a')!, view);
    const plain = text(html);
    expect(plain.indexOf('Coggins #77')).toBeLessThan(plain.indexOf('Registration papers #R1'));
    expect(plain).toContain('Coggins #77 · drawn Jan 10 · expires Jul 1 (16 days) · Dr Vet');
    expect(html).toContain('<span class="warn">expires Jul 1 (16 days)</span>');
    expect(plain).toContain('Registration papers #R1 · issued Jan 2, 2020');
    expect(plain).toContain('Last: May 20 (Trim - Sam) · every 6 weeks · next about Jul 1');
    expect(plain).toContain('May 20 · Trim · Sam · $45.00');
    expect(plain).toContain('Last count 150 EPG on May 14 - Low shedder (After deworming: 75% drop)');
    expect(plain).toContain('Earlier: May 1 600 EPG');
    expect(plain).toContain('Dewormed: May 2 Quest Gel (moxidectin)');
  });

  test.each(HOSTILE.map((t) => [t.slice(0, 24), t]))('hostile text shows as text: %s', (_label, t) => {
    const state = farm(
      horse('a', { name: t }), boarding('a', { rate: 1, start: '2026-06-01', includes: t }),
      rec('horse.set', { uid: 'a', turnout: t, feed: [{ what: t, am: t, note: t }], blanket: [{ below: 1, blanket: t }], card: { owner: t, allergies: t } }),
      rec('horse.paper', { uid: 'a', id: 'p', kind: t, number: t, note: t, vet: t }),
    );
    const unit = state.units.get('a')!;
    for (const html of [horsePapersSection(state, unit, view), emergencyCardMarkup(state, 'a', TODAY, true), barnSheetMarkup(state),
      statementMarkup(state, 'a|2026-06', TODAY, 'en-US'), stallCardMarkup(state, 'a', TODAY)]) {
      expect(html).not.toContain('<script>');
      expect(html).not.toContain('<img src=x');
      expect(html).not.toContain('<svg');
      expect(html).toContain(esc(t.slice(0, 60)).slice(0, 40));
    }
  });
});

describe('the printed cards', () => {
  test('a gelding born twelve and a half years ago with tag 44', () => {
    const state = farm(horse('g', { name: 'Gus', sex: 'W', breed: 'Quarter Horse', color: 'Bay', birth: '2013-12-10', tag: '44' }));
    expect(horseIdLine(state.units.get('g')!, '2026-06-10')).toBe('Quarter Horse · Bay · Gelding · 12 years · ID 44');
    const html = text(emergencyCardMarkup(state, 'g', '2026-06-10', true));
    expect(html).toContain('Allergies: none entered');
    expect(html).toContain("Nothing on the card yet - press Edit the card on the horse's page.");
  });

  test('the emergency card lists contacts, the insurer with its policy and the latest Coggins', () => {
    const state = farm(horse('g', { name: 'Gus' }),
      rec('horse.set', { uid: 'g', card: { vet: 'Dr A', vetPhone: '555-2', insurer: 'Ins Co', policy: 'P9', allergies: 'Penicillin', meds: 'Bute' } }),
      rec('horse.paper', { uid: 'g', id: '1', kind: 'coggins', number: 'old', issued: '2025-01-01', expires: '2026-01-01' }),
      rec('horse.paper', { uid: 'g', id: '2', kind: 'coggins', number: 'new', issued: '2026-01-01', expires: '2027-01-01' }),
    );
    const html = text(emergencyCardMarkup(state, 'g', TODAY, false));
    expect(html).toContain('⚠ Allergies: Penicillin💊 On: Bute');
    expect(html).toContain('VetDr A 📞 555-2');
    expect(html).toContain('InsuranceIns Co · Policy P9');
    expect(html).toContain('Coggins#new · drawn Jan 1, 2026 · expires Jan 1, 2027');
    expect(html).not.toContain('Nothing on the card');
    expect(text(emergencyCardMarkup(state, 'nope', TODAY, false))).toContain("That horse isn't in Barnlow.");
  });

  test('the stall card shows its rows', () => {
    const state = farm(
      rec('person.set', { pid: 'kid', name: 'Mia', role: 'youth', club: 'Clover 4-H' }),
      rec('unit.add', { uid: 'k', kind: 'animal', species: 'goat', status: 'active', sex: 'F', breed: 'Boer', birth: '2026-01-01', tag: 'G7', owner: 'kid' }),
      rec('weight', { uid: 'k', date: '2026-03-01', kg: 10 }), rec('weight', { uid: 'k', date: '2026-05-01', kg: 22.2 }),
    );
    const html = text(stallCardMarkup(state, 'k', TODAY));
    expect(html).toContain('G7Goats · Boer · Doe');
    expect(html).toContain('Tag / IDG7');
    expect(html).toContain('BornJan 1 5 months');
    expect(html).toContain('Weight48.9 lb on May 1');
    expect(html).toContain('Average daily gain0.4 lb a day (2 weigh-ins)');
    expect(html).toContain('ExhibitorMia');
    expect(html).toContain('Club / ChapterClover 4-H');
    expect(text(stallCardMarkup(state, 'x', TODAY))).toContain("That animal isn't in Barnlow.");
  });

  test('the sample forms put in the farm name only when it has one', () => {
    const named = text(sampleFormsMarkup(farm(rec('farm.set', { name: 'Hill Farm' }))));
    expect(named).toContain('(owner), authorize  (Hill Farm) to get emergency');
    expect(sampleFormsMarkup(farm())).toContain('Spend up to $<span class="blank" style="width:6ch"></span> without');
    expect(named).toContain(', and for repaying Hill Farm for any of those costs it pays.');
    const unnamed = text(sampleFormsMarkup(farm(rec('farm.set', { name: '' }))));
    expect(unnamed).toContain("authorize  to get emergency veterinary care for this horse if I can't be reached.");
    expect(unnamed).toContain("when I couldn't be reached.");
    expect(sampleFormsMarkup(farm()).match(/pgbreak/g)).toHaveLength(1);
  });
});

describe('the barn sheet and the keep-apart line', () => {
  test('feeding, blanketing and turnout of every horse; pairs in the warning', () => {
    const state = farm(
      horse('a', { name: 'Ash' }), horse('b', { name: 'Bella' }), horse('c', { name: 'Cody' }),
      rec('horse.set', { uid: 'a', turnout: 'Mares', apart: ['b'], feed: [{ what: 'Hay', am: '2 flakes', pm: '3 flakes', note: 'soak' }, { what: 'Oats', am: '1 lb', note: 'wet' }] }),
      rec('horse.set', { uid: 'b', turnout: 'mares', clipped: true }),
    );
    const html = text(barnSheetMarkup(state));
    expect(html).toContain('⚠ Marked to be kept apart but in the same group: Ash + Bella (Mares)');
    expect(html).toContain('Ash2 flakes Hay\n1 lb Oats3 flakes Haysoak; wet');
    expect(html).toContain('Bella (clipped)not set');
    expect(html).toContain('Mares: Ash, Bella');
    expect(html).toContain('(No group): Cody');
    expect(text(keepApartWarning(state))).toBe('⚠ Keep apart Ash + Bella (Mares) Barn sheet');
    expect(keepApartWarning(farm(horse('a')))).toBe('');
    expect(text(barnSheetMarkup(farm()))).toContain('No horses yet.');
  });
});
