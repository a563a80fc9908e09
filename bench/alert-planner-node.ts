// The alert plan is rebuilt 1.5 s after every change and hourly, from the whole state: the 200-chore farm of
// chores-workload with one and three years of check-offs, on the care farm of 500 animals with their reminders.
// Its work is bounded by the coming days (7 summaries, 3 leads an item, 10 due dates a chore), so a plan on
// three years of history should cost what a plan on one year does.
import { best } from './timing';
import { applyNewEvents } from '../web/core/log/rebuild-state';
import { atTime } from '../web/chores/alerts/alert-time';
import { planAlerts } from '../web/chores/alerts';
import { careFarm } from './care-engine-workload';
import { choreFarm, TODAY } from './chores-workload';

const now = atTime(TODAY, '05:00');
console.log('planAlerts on 200 chores and 500 animals (least of 7 rounds):');
for (const years of [1, 3]) {
  const fresh = () => applyNewEvents(careFarm(500), choreFarm(years));
  const state = fresh();
  const unplanned = fresh();
  const started = performance.now();
  planAlerts(unplanned, now, TODAY);
  const first = performance.now() - started;
  const again = best(() => void planAlerts(state, now, TODAY), 7);
  const count = planAlerts(state, now, TODAY, { max: 10_000 }).length;
  console.log(`  ${years} year${years > 1 ? 's' : ''} (${state.log.length.toLocaleString('en-US')} events, ${count} alerts planned): ` +
    `${again.toFixed(1)} ms a plan (the first on a new state, building its indexes: ${first.toFixed(0)} ms)`);
}
