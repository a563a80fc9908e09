// One machine in the Equipment list: picture or icon, name, kind and make, meter, where, and its jobs' states.
import { esc } from '../../core/kit/escape';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import type { Equipment } from '../../core/state/types/equipment';
import { jobStates } from './job-states';
import { machineIcon, machineKindName } from './machine-kinds';
import { currentMeter } from './meter';
import { meterUnitWord } from './units';
import { oneDecimal } from '../../shared/number-text';

export function machinePicture(machine: Equipment, cls = 'eqpic'): string {
  return machine.photo
    ? `<img class="${cls}" data-pic="${esc(machine.photo)}" alt="">`
    : `<span class="${cls} eqicon" aria-hidden="true">${esc(machineIcon(machine.kind))}</span>`;
}

export function machineCard(state: AppState, machine: Equipment, today: string): string {
  const states = jobStates(machine, today);
  const due = states.filter((s) => s.state === 'due').length;
  const soon = states.filter((s) => s.state === 'soon').length;
  const meter = currentMeter(machine);
  const word = meterUnitWord(state, machine);
  const line = [machineKindName(machine.kind), machine.make, machine.model].filter(Boolean).join(' · ');
  const meterText = machine.meter === 'none' ? '' : meter !== null ? `${oneDecimal(meter)} ${word}` : `No ${word} logged yet`;
  const where = machine.location ? ` · 📍 ${machine.location}` : '';
  const right = due || soon
    ? `${due ? `<span class="jdue">${due} due</span> ` : ''}${soon ? `<span class="jsoon">${soon} soon</span>` : ''}`
    : states.length ? '<span class="jok">✓</span>' : '<span class="muted">No jobs yet</span>';
  return `<a class="card eqcard" href="${esc(routeHref('equipment', machine.eid))}">${machinePicture(machine)}` +
    `<span class="eqmain"><b>${esc(machine.name)}</b><br><span class="muted">${esc(line)}</span>` +
    (meterText || where ? `<br><span class="small">${esc(meterText + where)}</span>` : '') +
    `</span><span class="eqright">${right}</span></a>`;
}
