import { describe, expect, test } from 'vitest';
import { growthCard } from '../../../web/animals/growth-card/growth-card';
import { litterOf } from '../../../web/animals/growth-card/litter';
import { weightChart } from '../../../web/animals/growth-card/weight-chart';
import { readTarget } from '../../../web/animals/growth-card/wire-growth-card';
import { addDays } from '../../../web/core/dates';
import { atMin, ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const D0 = '2026-03-01';
const TODAY = '2026-05-01';
let minute = 0;

/** An animal and its weights as [day after D0, kg]. */
function weighed(uid: string, points: Array<[number, number]>, unit: Record<string, unknown> = {}) {
  return [
    ev('unit.add', { uid, kind: 'animal', species: 'goat', status: 'active', name: uid, ...unit }, 'pc', atMin(AT, minute++)),
    ...points.map(([day, kg]) => ev('weight', { uid, date: addDays(D0, day), kg }, 'pc', atMin(AT, minute++))),
  ];
}

const metric = () => ev('farm.set', { units: 'metric' }, 'pc', AT);

function cardOf(points: Array<[number, number]>, unit: Record<string, unknown> = {}, metricFarm = true): string {
  const state = stateOf(...(metricFarm ? [metric()] : []), ...weighed('a', points, unit));
  return growthCard(state, state.units.get('a')!, TODAY);
}

describe('weight chart', () => {
  test('coordinates, labels and hover texts of two weights', () => {
    const svg = weightChart([{ date: D0, kg: 10 }, { date: addDays(D0, 10), kg: 20 }], null, 'metric', TODAY);
    expect(svg).toContain('<svg class="gchart" viewBox="0 0 560 170" role="img" aria-label="Weight over time">');
    expect(svg).toContain('<path class="gline" d="M30,143.9 L550,22.3"/>');
    expect(svg).toContain('<circle class="gdot" cx="30" cy="143.9" r="3.5"><title>Mar 1: 10 kg</title></circle>');
    expect(svg).toContain('<text class="glab" x="30" y="166">Mar 1</text>');
    expect(svg).toContain('<text class="glab" x="550" y="166" text-anchor="end">Mar 11</text>');
    expect(svg).toContain('<text class="glab" x="2" y="26.3">20</text>');
    expect(svg).toContain('<text class="glab" x="2" y="143.9">10</text>');
    expect(svg).not.toContain('gtarget');
  });

  test('a target above the weights widens the scale and draws its labelled line', () => {
    const svg = weightChart([{ date: D0, kg: 10 }, { date: addDays(D0, 10), kg: 20 }], 30, 'metric', TODAY);
    expect(svg).toContain('<line class="gtarget" x1="30" y1="20.7" x2="550" y2="20.7"/>');
    expect(svg).toContain('<text class="glab" x="548" y="16.7" text-anchor="end">target</text>');
    expect(svg).toContain('<text class="glab" x="2" y="24.7">30</text>');
  });

  test('pounds on an imperial farm; weights on one day; fewer than two weights', () => {
    const svg = weightChart([{ date: D0, kg: 10 }, { date: D0, kg: 10 }], null, 'imperial', TODAY);
    // One day: the span counts as 1; equal values: the scale stays readable.
    expect(svg).toContain('d="M30,');
    expect(svg).toContain('<title>Mar 1: 22 lb</title>');
    expect(svg).not.toContain('NaN');
    expect(weightChart([{ date: D0, kg: 10 }], null, 'metric', TODAY)).toBe('');
  });
});

describe('growth card', () => {
  test('no weight: no card; one weight: the card without a chart', () => {
    expect(cardOf([])).toBe('');
    const one = cardOf([[0, 10]]);
    expect(one).toContain('<h3>Growth (Average daily gain)</h3>');
    expect(one).not.toContain('<svg');
    expect(one).toContain('Set a target to see when it should get there.');
  });

  test.each([
    ['a weight 21 days before the latest: the ~30-day gain', [[0, 10], [19, 12], [40, 16]], 'ADG last ~30 days</small><b>0.19 kg/day'],
    ['all weights within 20 days of the latest: the overall gain', [[0, 10], [20, 14]], 'ADG overall</small><b>0.2 kg/day'],
  ] as Array<[string, Array<[number, number]>, string]>)('%s', (_name, points, tile) => {
    const html = cardOf(points);
    expect(html).toContain(tile);
    expect(html).toContain('Since first weight (');
    expect(html).toContain('Since the weight before');
    expect(html).toContain('<small>Gained</small>');
  });

  test('project tiles: the weigh-out after the end date, else the latest weight', () => {
    const done = cardOf([[0, 10], [10, 12], [30, 16]], { projStart: addDays(D0, 5), projEnd: addDays(D0, 30) });
    expect(done).toContain('Project ADG (03/11/2026 to 03/31/2026)</small><b>0.2 kg/day');
    expect(done).toContain('Gained in the project (20 days)</small><b>4 kg');
    expect(done).toContain('Start weigh-in</small><b>12 kg');
    expect(done).toContain('End weigh-out</small><b>16 kg');
    const running = cardOf([[0, 10], [10, 12], [30, 16]], { projStart: addDays(D0, 5), projEnd: addDays(D0, 60) });
    expect(running).toContain('Latest weight</small><b>16 kg');
    const waiting = cardOf([[0, 10], [10, 12]], { projStart: addDays(D0, 20) });
    expect(waiting).toContain('Project ADG shows once there&#39;s a weigh-in on or after 03/21/2026 and a later weight.');
    expect(waiting).not.toContain('Project ADG (');
  });

  test('the target line: a date at this rate, the latest date when already past it, none when losing', () => {
    expect(cardOf([[0, 10], [30, 16]], { target: 22 })).toContain('Should reach it about <b>Apr 30</b> at this rate.');
    expect(cardOf([[0, 10], [30, 16]], { target: 12 })).toContain('Should reach it about <b>Mar 31</b> at this rate.');
    expect(cardOf([[0, 16], [30, 10]], { target: 5 })).toContain('Not gaining - No date.');
  });

  test('an imperial farm shows a typed 250 lb target as 250 again', () => {
    const kg = readTarget('250', 'imperial');
    expect(kg).toBeCloseTo(250 / 2.20462, 10);
    const html = cardOf([[0, 100], [30, 110]], { target: kg }, false);
    expect(html).toContain('Target weight (lb)');
    expect(html).toContain('value="250"');
  });

  test.each([
    ['', 'metric', null],
    ['0', 'metric', null],
    ['-4', 'metric', null],
    ['12.5', 'metric', 12.5],
    ['1,250', 'metric', 1250],
    ['abc', 'metric', 'bad'],
    ['12kg', 'metric', 'bad'],
  ] as const)('the typed target %j on a %s farm means %j', (typed, units, meant) => {
    expect(readTarget(typed, units)).toBe(meant);
  });

  test('a litter of 5 ranks this one third, naming all five', () => {
    const kids = ['k1', 'k2', 'k3', 'k4', 'k5'].map((uid) => ({ uid, sex: 'F', name: uid === 'k3' ? '<b>Three</b>' : uid }));
    const events = [
      metric(),
      ev('unit.add', { uid: 'dam', kind: 'animal', species: 'goat', status: 'active', sex: 'F' }, 'pc', AT),
      ev('birth', { birthId: 'b1', dam: 'dam', date: D0, species: 'goat', kids: kids.map((k) => ({ ...k, kind: 'animal', status: 'active' })) }, 'pc', AT),
      ...[[1, 0.5], [2, 0.1], [3, 0.3], [4, 0.2], [5, 0.4]].flatMap(([i, gain]) => [
        ev('weight', { uid: `k${i}`, date: D0, kg: 3 }, 'pc', AT),
        ev('weight', { uid: `k${i}`, date: addDays(D0, 10), kg: 3 + gain! * 10 }, 'pc', AT),
      ]),
    ];
    const state = stateOf(...events);
    expect(litterOf(state, state.units.get('k3')!)).toHaveLength(5);
    const html = growthCard(state, state.units.get('k3')!, TODAY);
    expect(html).toContain('Rank in its litter: <b>3 of 5</b> (k1 0.5 kg/day · k5 0.4 kg/day · &lt;b&gt;Three&lt;/b&gt; 0.3 kg/day · k4 0.2 kg/day · k2 0.1 kg/day)');
    expect(growthCard(state, state.units.get('dam')!, TODAY)).toBe('');
  });
});
