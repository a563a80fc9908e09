// The home screen's "Equipment service" line: low parts and the jobs due or coming up.
import { esc } from '../../core/kit/escape';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import { dueJobs } from './job-states';
import { jobDueText } from './job-text';
import { lowParts } from './machine-costs';
import { machineIcon } from './machine-kinds';

const MAX_LOW_PARTS = 4;
const MAX_JOBS = 6;

export function equipmentDueLine(state: AppState, kidsMode: boolean, today: string): string {
  if (kidsMode) return '';
  const low = lowParts(state.equip.values());
  const jobs = dueJobs(state.equip.values(), today);
  if (low.length === 0 && jobs.length === 0) return '';
  const link = (eid: string, html: string): string => `<a href="${esc(routeHref('equipment', eid))}">${html}</a>`;
  const parts = low.slice(0, MAX_LOW_PARTS).map(({ e, p }) =>
    link(e.eid, `🧰 ${esc(e.name)} - ${esc(p.name)}`) + ` <span class="jsoon">${p.qty > 0 ? `${esc(p.qty)} left` : 'none left'}</span>`);
  const due = jobs.slice(0, MAX_JOBS).map((j) => {
    const text = jobDueText(state, j, today);
    return link(j.eid, `${esc(machineIcon(j.kind))} ${esc(j.name)} - ${esc(j.job)}`) +
      ` <span class="${j.state === 'due' ? 'jdue' : 'jsoon'}">${j.state}</span>${text ? ` <span class="muted">(${esc(text)})</span>` : ''}`;
  });
  const more = jobs.length > MAX_JOBS ? ` <a href="${esc(routeHref('equipment'))}">All ${jobs.length}</a>` : '';
  return `<p class="eqdue"><b>🚜 Equipment service</b><br>${[...parts, ...due].join('<br>')}${more}</p>`;
}
