// A machine's own page: details, service jobs, repairs and costs, fuel, parts on hand and its history.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { fixButtons } from '../../core/fixes/fix-buttons';
import { routeHref } from '../../core/shell/location';
import type { AppState } from '../../core/state/app-state';
import type { Equipment } from '../../core/state/types/equipment';
import { dollars } from '../../shared/money/cents';
import { openProblems } from '../problems/open-problems';
import { problemKind } from '../problems/problem-kinds';
import { jobStates } from './job-states';
import { JOB_STATE_CHIPS, jobDueText, NO_FUEL_KINDS } from './job-text';
import { fuelRate, lowPartsOf, machineSpend } from './machine-costs';
import { machinePicture } from './machine-card';
import { DEFAULT_JOBS, machineIcon, machineKindName, REPAIR_CATEGORY } from './machine-kinds';
import { sentenceCase } from '../../animals';
import { currentMeter } from './meter';
import { fuelUnit, meterUnitShort, meterUnitWord } from './units';
import { oneDecimal } from '../../shared/number-text';

export const MACHINE_ROOT = 'machinePg';

const btn = (action: string, label: string, extra = ''): string =>
  `<button type="button" class="btn mini" data-eq="${action}"${extra}>${esc(label)}</button>`;
const row = (label: string, value: string): string => (value ? `<tr><th>${esc(label)}</th><td>${value}</td></tr>` : '');

function detailsCard(state: AppState, m: Equipment, parent: boolean, today: string): string {
  const meter = currentMeter(m);
  return `<section class="card"><div class="eqhead">${machinePicture(m, 'eqbig')}<table class="facts">` +
    row('Kind', esc(machineKindName(m.kind))) +
    row('Make / model', esc([m.make, m.model].filter(Boolean).join(' '))) +
    row('Serial / VIN', esc(m.serial)) +
    row('Where', m.location ? esc(`📍 ${m.location}`) : '') +
    (m.meter !== 'none'
      ? row(m.meter === 'miles' ? 'Odometer' : 'Hour meter', meter !== null ? `<b>${esc(oneDecimal(meter))} ${esc(meterUnitWord(state, m))}</b>` : 'not logged yet')
      : '') +
    row('Bought', m.bought ? esc(shortDate(m.bought, today)) : '') +
    (parent ? row('Price', m.price !== null ? esc(dollars(m.price)) : '') : '') +
    row('Notes', esc(m.notes)) +
    `</table></div><p>${m.meter !== 'none' ? btn('meter', `⏱ Log ${meterUnitWord(state, m)}`) : ''}${parent ? ' ' + btn('edit', 'Edit') : ''}</p></section>`;
}

function jobsCard(state: AppState, m: Equipment, parent: boolean, today: string): string {
  const unit = meterUnitShort(state, m);
  const jobs = new Map(m.jobs.map((j) => [j.jid, j]));
  const rows = jobStates(m, today).map((s) => {
    const job = jobs.get(s.jid)!;
    const chip = JOB_STATE_CHIPS[s.state];
    const every = job.every !== null && m.meter !== 'none' ? `every ${job.every} ${unit}` : '';
    const days = job.days ? `every ${job.days} days` : '';
    const how = every || days ? [every, days].filter(Boolean).join(' or ') + (every && days ? ', whichever first' : '') : "No interval - add one from the owner's manual";
    let last = null as null | { date: string; meter: number | null };
    for (const d of m.done) if (d.jid === s.jid && (!last || d.date >= last.date)) last = d;
    const lastText = last ? `Last done ${shortDate(last.date, today)}${last.meter !== null ? ` at ${last.meter} ${unit}` : ''}` : 'Not done in Barnlow yet';
    const next = s.why && s.state !== 'unset' ? ` · next: ${jobDueText(state, s, today)}` : '';
    return `<li class="eqjob"><span class="chip ${chip.cls}">${esc(chip.word)}</span> <b>${esc(s.job)}</b>` +
      `<br><span class="small">${esc(how)}</span><br><span class="small muted">${esc(lastText + next)}</span><br>` +
      btn('done', '✓ Done', ` data-jid="${esc(s.jid)}"`) + (parent ? ' ' + btn('job', 'Edit', ` data-jid="${esc(s.jid)}"`) : '') + '</li>';
  });
  const have = new Set(m.jobs.filter((j) => !j.gone).map((j) => j.title.toLowerCase()));
  const offered = (DEFAULT_JOBS[m.kind] ?? []).filter((t) => !have.has(t.toLowerCase()));
  return `<section class="card"><h2>🔧 Service jobs</h2>` +
    (rows.length ? `<ul class="plain">${rows.join('')}</ul>` : '<p class="muted">No service jobs yet.</p>') +
    (parent
      ? `<p>${btn('job', '+ Add a job')}</p>` +
        (offered.length
          ? `<p class="small">Common jobs for a ${esc(machineKindName(m.kind).toLowerCase())} - tap to add, then type how often from your owner's manual:</p>` +
            `<p class="chips">${offered.map((t) => `<button type="button" class="chip" data-eq="job" data-title="${esc(t)}">+ ${esc(t)}</button>`).join('')}</p>`
          : '')
      : '') + '</section>';
}

function repairsCard(state: AppState, m: Equipment, parent: boolean, today: string): string {
  const unit = meterUnitShort(state, m);
  const problems = openProblems(state).filter((p) => p.eid === m.eid).map((p) => {
    const kind = problemKind(p.kind);
    return `<li>${esc(kind.icon)} <b>Open problem</b> ${esc(p.note || kind.label)}<br><span class="small">${esc(shortDate(p.date, today))}` +
      `${p.ack ? ' · someone has it' : ''} - mark it Fixed on Today</span></li>`;
  });
  const spend = parent ? machineSpend(m.eid, state.money.values(), Number(today.slice(0, 4))) : null;
  const repairs = [...m.repairs].reverse().map((r) => {
    const small = [r.shop ? `🏪 ${r.shop}` : '🙋 Us', r.meter !== null ? `${r.meter} ${unit}` : '', r.pr ? 'from a problem report' : ''].filter(Boolean).join(' · ');
    return `<li class="eqrow"><span>${esc(shortDate(r.date, today))} ${esc(r.what || 'Repair')}<br><span class="small muted">${esc(small)}</span></span>` +
      (parent
        ? `<span class="eqright">${r.cost !== null ? esc(dollars(r.cost)) : ''}${r.photo ? ` <img class="thumb" data-pic="${esc(r.photo)}" alt="Receipt">` : ''} ` +
          btn('repair', 'Edit', ` data-rid="${esc(r.rid)}"`) + '</span>'
        : '') + '</li>';
  });
  const repairMids = new Set(m.repairs.map((r) => r.mid).filter(Boolean));
  const others = parent
    ? [...state.money.values()].filter((e) => e.kind === 'expense' && e.equip === m.eid && !repairMids.has(e.mid))
        .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0))
    : [];
  const noteAfterDash = (note: string): string => {
    const at = note.indexOf(' - ');
    return at >= 0 ? note.slice(at + 3) : note;
  };
  return `<section class="card"><h2>🛠 Repairs &amp; costs</h2>` +
    (problems.length ? `<ul class="plain">${problems.join('')}</ul>` : '') +
    (spend
      ? `<p><b>${esc(dollars(spend.year))} this year</b> · ${esc(dollars(spend.all))} all time` +
        (m.price !== null ? ` (bought for ${esc(dollars(m.price))} - not counted)` : '') + '</p>'
      : '') +
    (repairs.length ? `<ul class="plain">${repairs.join('')}</ul>` : '<p class="muted">No repairs logged.</p>') +
    (parent
      ? `<details><summary>Other costs (${others.length})</summary><ul class="plain">${others.map((e) =>
          `<li class="eqrow"><span>${esc(shortDate(e.date, today))} ${esc(noteAfterDash(e.note))}</span><span class="eqright">${esc(dollars(e.amount))}</span></li>`).join('')}</ul></details>`
      : '') +
    `<p>${btn('repair', '+ Log a repair')}${m.retired ? '' : ' ' + btn('broken', '⚠ Report it broken')}${parent ? ' ' + btn('cost', '+ Add a cost') : ''}</p>` +
    (parent ? `<p class="small muted">${esc(`Costs go in Money under ${sentenceCase(REPAIR_CATEGORY)} (Change the category there if you like). Barnlow's pick, not tax advice.`)}</p>` : '') +
    '</section>';
}

function fuelCard(state: AppState, m: Equipment, parent: boolean, today: string): string {
  if (NO_FUEL_KINDS.has(m.kind) && m.fuel.length === 0) return '';
  const metric = state.farm.units === 'metric';
  const unit = fuelUnit(state);
  const rate = fuelRate(m);
  const withMeter = m.fuel.filter((f) => f.meter !== null && f.amount > 0).length;
  const head = rate
    ? `<p><b>${esc(rate.per === 'hour' ? `${rate.rate} ${unit} an hour` : `${rate.rate} ${metric ? 'km per L' : 'miles per gallon'}`)}</b> (from ${withMeter} fill-ups with the meter)</p>`
    : `<p class="muted">${m.meter === 'none' ? 'Fill-ups and what they cost.' : `Log fill-ups with the ${m.meter === 'miles' ? 'odometer' : 'hour meter'} - after two, Barnlow shows how much it uses.`}</p>`;
  const rows = m.fuel.slice(-6).reverse().map((f) =>
    `<li class="eqrow"><span>${esc(shortDate(f.date, today))} ${esc(`${f.amount} ${unit}`)}${f.meter !== null ? esc(` · at ${f.meter} ${meterUnitShort(state, m)}`) : ''}</span>` +
    (parent ? `<span class="eqright">${f.cost !== null ? esc(dollars(f.cost)) : ''} ${btn('unfuel', '✕', ` data-fid="${esc(f.fid)}" title="Remove"`)}</span>` : '') + '</li>');
  return `<section class="card"><h2>⛽ Fuel</h2>${head}${rows.length ? `<ul class="plain">${rows.join('')}</ul>` : ''}` +
    (m.retired ? '' : `<p>${btn('fuel', '⛽ + Fill-up')}</p>`) + '</section>';
}

function partsCard(m: Equipment, parent: boolean): string {
  const low = new Set(lowPartsOf(m));
  const jobs = new Map(m.jobs.filter((j) => !j.gone).map((j) => [j.jid, j.title]));
  const rows = m.parts.filter((p) => !p.gone).map((p) => {
    const small = [p.partNo ? `# ${p.partNo}` : '', p.jid && jobs.has(p.jid) ? `for ${jobs.get(p.jid)}` : '', low.has(p) ? 'running low' : '',
      p.min !== null ? `tell me at ${p.min}` : ''].filter(Boolean).join(' · ');
    return `<li class="eqrow"><span><b class="${low.has(p) ? 'bad' : ''}">${esc(p.qty)}</b> ${esc(p.name)}${small ? `<br><span class="small muted">${esc(small)}</span>` : ''}</span>` +
      `<span class="eqright">${btn('less', '−', ` data-pid="${esc(p.pid)}" title="Used one"`)} ${btn('more', '+', ` data-pid="${esc(p.pid)}" title="Got one more"`)}` +
      (parent ? ' ' + btn('part', 'Edit', ` data-pid="${esc(p.pid)}"`) : '') + '</span></li>';
  });
  return `<section class="card"><h2>🧰 Parts on hand</h2>` +
    (rows.length
      ? `<ul class="plain">${rows.join('')}</ul>`
      : `<p class="muted">Filters, belts, blades, shear pins kept on the shelf for it.${parent ? ' Add them with their part number - Barnlow counts them down when a job uses one.' : ''}</p>`) +
    (parent ? `<p>${btn('part', '+ Add a part')}</p>` : '') + '</section>';
}

function historyCard(state: AppState, m: Equipment, today: string): string {
  const unit = meterUnitShort(state, m);
  const word = meterUnitWord(state, m);
  const fuel = fuelUnit(state);
  const person = (id: string | null): string => (id ? state.people.get(id)?.name ?? '' : '');
  const jobTitle = new Map(m.jobs.map((j) => [j.jid, j.title]));
  type Line = { date: string; at: string; seq: number; text: string; by: string | null; fix?: string };
  const lines: Line[] = [];
  let seq = 0;
  for (const d of m.done) lines.push({ date: d.date, at: d.at, seq: seq++, by: d.by, text: `✓ ${jobTitle.get(d.jid) ?? 'Job'}${d.meter !== null ? ` at ${d.meter} ${unit}` : ''}${d.note ? ` - ${d.note}` : ''}` });
  for (const r of m.readings) lines.push({ date: r.date, at: r.at, seq: seq++, by: r.by, text: `${r.value} ${word}`, fix: r.id });
  for (const r of m.repairs) lines.push({ date: r.date, at: r.at, seq: seq++, by: r.by, text: `🛠 ${r.what || 'Repair'}${r.shop ? ` (${r.shop})` : ''}` });
  for (const f of m.fuel) lines.push({ date: f.date, at: f.at, seq: seq++, by: f.by, text: `⛽ ${f.amount} ${fuel}${f.meter !== null ? ` at ${f.meter} ${unit}` : ''}` });
  lines.sort((a, b) => (a.date !== b.date ? (a.date < b.date ? 1 : -1) : a.at !== b.at ? (a.at < b.at ? 1 : -1) : b.seq - a.seq));
  const shown = lines.slice(0, 15).map((l) => `<li>${esc(shortDate(l.date, today))} ${esc(l.text)}${person(l.by) ? ` <span class="muted">${esc(person(l.by))}</span>` : ''}${l.fix ? ' ' + fixButtons(l.fix, state) : ''}</li>`);
  return `<section class="card"><h2>📜 History</h2>${shown.length ? `<ul class="plain">${shown.join('')}</ul>` : '<p class="muted">Nothing logged yet.</p>'}</section>`;
}

export function machinePageMarkup(state: AppState, eid: string, parent: boolean, today: string): string {
  const back = `<p><a href="${esc(routeHref('equipment'))}">‹ Equipment</a></p>`;
  const m = state.equip.get(eid);
  if (!m) return `<section id="${MACHINE_ROOT}">${back}<p>That machine isn't in Barnlow.</p></section>`;
  return `<section id="${MACHINE_ROOT}" class="equipment" data-eid="${esc(m.eid)}">${back}` +
    `<h1>${esc(machineIcon(m.kind))} ${esc(m.name)}${m.retired ? ` <span class="small muted">retired ${esc(shortDate(m.retired, today))}</span>` : ''}</h1>` +
    detailsCard(state, m, parent, today) + jobsCard(state, m, parent, today) + repairsCard(state, m, parent, today) +
    fuelCard(state, m, parent, today) + partsCard(m, parent) + historyCard(state, m, today) + '</section>';
}
