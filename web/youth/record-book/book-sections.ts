// The sections of a record book, one kind each; a section with nothing to show is an empty text.
import { sentenceCase, speciesLabel, statusLabel, weightSummary } from '../../animals';
import { daysBetween } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { breedText, unitName } from '../../core/queries/units';
import { wholeYears } from '../../core/calendar-span';
import type { AppState } from '../../core/state/app-state';
import type { BookNotes } from '../../core/state/types/people';
import type { Unit } from '../../core/state/unit-types';
import { centsOf } from '../../shared/money/cents';
import type { RecordBookData } from '../book-data';
import { bookDollars, bookWeight, bookWeightUnit, hoursText, inFarmUnit } from '../book-format';
import { FFA_DEGREES, minProjectDays } from '../project-rules';
import type { RecordBookTemplate } from '../record-books';
import { goalLines } from '../records-page/goals-tab';
import {
  acquiredOf, actsOf, daysOwned, feedUnit, hasQaLesson, hoursOf, meatClear, needsQaLesson, ownedUntil, periodBreedings,
  periodHealth, periodTreatments, yearsInProgram,
} from './book-queries';
import { activityTable, bookDate, keptLines, pairTable, table } from './book-tables';
import { bookPhotos, type BookPicture } from './book-photos';
import { productionTable } from './production-table';

export interface BookContext {
  state: AppState;
  layout: RecordBookTemplate;
  data: RecordBookData;
  notes: BookNotes | null;
  division: string;
  today: string;
  /** The pictures that could be found, as data addresses. */
  pictures: readonly BookPicture[];
}

const PICK_ANIMALS = '<p>Pick the project animals.</p>';

function member(c: BookContext): string {
  const p = c.data.person;
  const age = p.birth ? wholeYears(p.birth, c.data.from) : null;
  const grade = typeof p.grade === 'number' || (typeof p.grade === 'string' && p.grade) ? String(p.grade) : '';
  const gradeAge = [grade, age === null ? '' : `age ${age}`, c.division].filter((x) => x).join(' · ');
  const years = yearsInProgram(p, c.data.from);
  return pairTable([
    ['Name', p.name], ['Program', p.program || c.layout.program], ['Club / Chapter', p.club],
    ['County / State', [p.county, p.state].filter((x) => x).join(', ')], ['Grade / Age', gradeAge],
    ['Years in the program', years === null ? '' : String(years)], ['Farm', c.state.farm.name],
  ]);
}

function goals(c: BookContext): string {
  const lines = goalLines(c.notes?.goals ?? []);
  return lines.length ? `<ol>${lines.map((g) => `<li>${esc(g)}</li>`).join('')}</ol>` : '<p>Write the goals on the Goals + story tab.</p>';
}

function story(c: BookContext): string {
  const text = c.notes?.story ?? '';
  if (!text.trim()) return '<p>Write the story on the Goals + story tab.</p>';
  const hint = c.division ? c.layout.storyHint?.[c.division] : undefined;
  return (hint ? `<p class="muted">${esc(`Length for ${c.division}: ${hint}`)}</p>` : '') + keptLines(text);
}

const textOrDash = (text: string | undefined): string => (text && text.trim() ? keptLines(text) : '<p>-</p>');

function inventory(c: BookContext): string {
  if (c.data.units.length === 0) return PICK_ANIMALS;
  const rows = c.data.units.map((u) => {
    const points = weightSummary(c.state, u.uid).points.filter((p) => p.date <= c.data.to);
    const start = points.find((p) => p.date >= c.data.from) ?? points[0];
    const end = points[points.length - 1];
    const weight = (p: typeof start): string => (p ? `${esc(bookWeight(c.state, p.kg))} <small>${esc(bookDate(p.date, c.today))}</small>` : '');
    const cells = [
      esc(unitName(u)), esc([u.tag, u.regNo].filter((x) => x).join(' · ')), esc(`${speciesLabel(u.species)} · ${breedText(u)}`),
      esc(u.kind === 'group' ? `${u.count} head` : u.sex), esc(bookDate(u.birth ?? '', c.today)), weight(start), weight(end),
      esc(start && end ? String(daysBetween(start.date, end.date)) : ''),
      esc(statusLabel(u.status) + (u.statusDate ? ` ${bookDate(u.statusDate, c.today)}` : '')),
    ];
    return `<tr>${cells.map((x) => `<td>${x}</td>`).join('')}</tr>`;
  }).join('');
  const head = ['Animal', 'ID', 'Species / Breed', 'Sex', 'Born', 'Start weight', 'End weight', 'Days', 'Status'];
  return `<table><thead><tr>${head.map((h) => `<th>${h}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table>` +
    productionTable(c.state, c.data.units, c.data.from, c.data.to);
}

function feed(c: BookContext): string {
  const unit = feedUnit(c.state);
  const fed = c.data.feedCost.filter((f) => f.amount > 0).map((f) => [
    unitName(c.state.units.get(f.uid)), `${Math.round(f.amount)} ${unit}`, f.cost === null ? '' : bookDollars(f.cost),
  ]);
  const bought = c.data.money.filter((r) => r.kind === 'expense' && r.category === 'feed').map((r) => [bookDate(r.date, c.today), r.note || 'feed', bookDollars(r.amount)]);
  if (fed.length === 0 && bought.length === 0) return '<p>Set a ration on the Feed page or type feed expenses.</p>';
  return (fed.length ? table(['Animal', 'Fed (From rations)', 'Cost (Estimate)'], fed) : '') + (bought.length ? table(['Date', 'Feed bought', 'Cost'], bought) : '');
}

function health(c: BookContext): string {
  const treated = periodTreatments(c.state, c.data).map(({ t, units }) => [
    bookDate(t.date, c.today), units.map(unitName).join(', '), t.product, [t.dose, t.route].filter((x) => x).join(' '), t.reason,
    bookDate(meatClear(t), c.today), t.extraLabel ? t.vet : '',
  ]);
  const checks = periodHealth(c.data).map(({ unit, entry }) => [bookDate(entry.date, c.today), unitName(unit), `${sentenceCase(entry.kind)}: ${entry.text}`]);
  return (treated.length ? table(['Date', 'Animal', 'Product', 'Dose / Route', 'Why', 'Meat clear', 'Vet (Extra-label)'], treated) : '<p>No treatments.</p>') +
    (checks.length ? table(['Date', 'Animal', 'Health check'], checks) : '');
}

function growth(c: BookContext): string {
  if (c.data.units.length === 0) return '';
  const unit = bookWeightUnit(c.state);
  const rows = c.data.units.map((u) => {
    const s = weightSummary(c.state, u.uid);
    const p = s.project;
    const gainKg = p ? p.gain : s.points.length >= 2 ? s.gain : null;
    const days = p ? p.days : s.days;
    const adg = p ? p.adg : s.overall;
    const feedRow = c.data.feedCost.find((f) => f.uid === u.uid);
    const gain = gainKg === null ? 0 : inFarmUnit(c.state, gainKg);
    const perGain = feedRow && feedRow.amount > 0 && gain > 0 ? (feedRow.amount / gain).toFixed(2) : '';
    const costGain = feedRow?.cost && gain > 0 ? bookDollars(feedRow.cost / gain) : '';
    const name = esc(unitName(u)) + (p ? `<br><small>${esc(`Project ${bookDate(p.start.date, c.today)} to ${bookDate(p.end.date, c.today)}`)}</small>` : '');
    const cells = [name, esc(gainKg === null ? '' : bookWeight(c.state, gainKg)), esc(days ? String(days) : ''),
      esc(adg === null ? '' : `${bookWeight(c.state, adg)}/day`), esc(perGain), esc(costGain)];
    return `<tr>${cells.map((x) => `<td>${x}</td>`).join('')}</tr>`;
  }).join('');
  const head = ['Animal', 'Gain', 'Days', 'ADG', `Feed per ${unit} of gain`, `Cost per ${unit} of gain`];
  return `<table><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table>`;
}

function breeding(c: BookContext): string {
  const rows = periodBreedings(c.state, c.data).map(({ b, dam, birth }) => [
    unitName(dam), bookDate(b.date, c.today), b.sire ? unitName(c.state.units.get(b.sire)) : '',
    `${b.outcome}${b.outcomeDate ? ` ${bookDate(b.outcomeDate, c.today)}` : ''}`, birth ? `${birth.alive} / ${birth.dead}` : '',
  ]);
  return rows.length ? table(['Female', 'Bred', 'To', 'Result', 'Born alive / Dead'], rows) : '';
}

/** Cents per category, in the order the categories first occur. */
function byCategory(rows: readonly { category: string; amount: number }[]): Map<string, number> {
  const sums = new Map<string, number>();
  for (const r of rows) sums.set(r.category, (sums.get(r.category) ?? 0) + (centsOf(r.amount) ?? 0));
  return sums;
}

function moneyTable(title: string, sums: Map<string, number>, extra: [string, number] | null): string {
  const rows = [...sums].map(([cat, cents]) => [sentenceCase(cat), bookDollars(cents / 100)]);
  if (extra) rows.push([extra[0], bookDollars(extra[1])]);
  if (rows.length === 0) rows.push(['-', '']);
  const total = [...sums.values()].reduce((a, b) => a + b, 0) / 100 + (extra ? extra[1] : 0);
  return table([title, 'Amount'], rows, [['Total', bookDollars(total)]]);
}

const ESTIMATE_ROW = 'Feed (From rations, estimate)';

function idahoExpenses(c: BookContext): string {
  const cols = ['Feed', 'Animals', 'Equipment', 'Misc'];
  const sums = [0, 0, 0, 0];
  const rows = c.data.money.filter((r) => r.kind === 'expense').map((r) => {
    const cat = r.category.toLowerCase();
    const col = cat.includes('feed') ? 0 : cat.includes('animal purchase') ? 1 : cat.includes('equipment') || cat.includes('supplies') ? 2 : 3;
    sums[col]! += centsOf(r.amount) ?? 0;
    const cells = ['', '', '', ''];
    cells[col] = bookDollars(r.amount);
    return [bookDate(r.date, c.today), r.item || r.note || sentenceCase(r.category), ...cells];
  });
  if (c.data.feedEstimate > 0) {
    sums[0]! += centsOf(c.data.feedEstimate) ?? 0;
    rows.push(['', ESTIMATE_ROW, bookDollars(c.data.feedEstimate), '', '', '']);
  }
  if (rows.length === 0) rows.push(['-', '', '', '', '', '']);
  const all = sums.reduce((a, b) => a + b, 0);
  return table(['Date', 'Item', ...cols], rows, [['Totals', '', ...sums.map((s) => bookDollars(s / 100))], ['All expenses', '', bookDollars(all / 100), '', '', '']]);
}

function money(c: BookContext): string {
  const expenses = c.data.money.filter((r) => r.kind === 'expense');
  const income = c.data.money.filter((r) => r.kind === 'income');
  const incomeTable = moneyTable('Income / Receipts', byCategory(income), null);
  const top = c.layout.id === 'id' ? idahoExpenses(c) + incomeTable :
    `<div class="side2"><div>${moneyTable('Expenses', byCategory(expenses), c.data.feedEstimate > 0 ? [ESTIMATE_ROW, c.data.feedEstimate] : null)}</div><div>${incomeTable}</div></div>`;
  if (c.data.money.length === 0) return top;
  const all = c.data.money.map((r) => [bookDate(r.date, c.today), r.kind === 'income' ? 'In' : 'Out', sentenceCase(r.category), bookDollars(r.amount), r.note]);
  return top + `<details><summary>${esc(`All entries (${all.length})`)}</summary>${table(['Date', '', 'Category', 'Amount', 'Note'], all)}</details>`;
}

function profit(c: BookContext): string {
  const hours = hoursOf(c.data, 'project');
  const rows: [string, string][] = [['Income', bookDollars(c.data.income)], ['Expenses', bookDollars(c.data.expense)]];
  const body = pairTable(rows).replace('</tbody>', `<tr class="total"><th>Profit / Loss</th><td>${esc(bookDollars(c.data.net))}</td></tr>` +
    `<tr><th>Project hours</th><td>${esc(hoursText(hours))}</td></tr>` +
    (hours > 0 ? `<tr><th>Profit per hour</th><td>${esc(bookDollars(c.data.net / hours))}</td></tr>` : '') + '</tbody>');
  return body;
}

const ACTIVITY_KINDS = ['project', 'meeting', 'event', 'other', 'career', 'outside', 'competition'];

function degree(c: BookContext): string {
  const earned = Math.max(0, c.data.net);
  const hours = hoursOf(c.data, 'project');
  const service = hoursOf(c.data, 'service');
  const rows = FFA_DEGREES.map((d) => {
    const moneyOk = earned >= d.money;
    const hoursCell = d.hours ? `${Math.round(hours)} of ${d.hours}${hours >= d.hours ? ' ✓' : ''}` : '-';
    const serviceOk = service >= d.service && c.data.serviceActs >= d.serviceActs;
    return [d.name, `${bookDollars(earned)} of ${bookDollars(d.money)}${moneyOk ? ' ✓' : ''}`, hoursCell,
      `${Math.round(service)} of ${d.service} h, ${c.data.serviceActs} of ${d.serviceActs} activities${serviceOk ? ' ✓' : ''}`];
  });
  return table(['Degree', 'Earned / Invested', 'or hours', 'Community service'], rows) +
    "<p class=\"muted\">This period only. Minimums vary by state / Chapter - Check yours. SAE hours don't count as service hours.</p>";
}

const INVOLVEMENT: readonly (readonly [string, readonly string[]])[] = [
  ['4-H meetings', ['meeting']], ['4-H leadership', ['leadership']], ['4-H community service', ['service']],
  ['Non-4-H community service', ['service_out']], ['Contests / Special events', ['competition', 'event']],
  ['4-H promotion', ['promotion']], ['Awards', ['award']],
];

function involvement(c: BookContext): string {
  const all = [...c.state.activities.values()].filter((a) => a.pid === c.data.person.pid && a.date <= c.data.to)
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const parts = INVOLVEMENT.map(([title, cats]) => {
    const acts = all.filter((a) => cats.includes(a.category));
    return acts.length ? `<h3>${esc(title)}</h3>${activityTable(acts, cats.length > 1, c.today)}` : '';
  }).join('');
  return parts || '<p>Log meetings, leadership, service, contests and promotion in the activity log.</p>';
}

function lessons(c: BookContext): string {
  const acts = actsOf(c.data, ['lesson']);
  const qaNeeded = needsQaLesson(c.data.units);
  const qa = hasQaLesson(c.data.acts);
  const line = `${acts.length} of 5 lessons` + (qaNeeded ? ` · Quality Assurance lesson ${qa ? '✓' : "still needed (Put 'Quality Assurance' in its description)"}` : '');
  const ok = acts.length >= 5 && (!qaNeeded || qa);
  return activityTable(acts, false, c.today) + `<p class="${ok ? '' : 'warnline'}">${esc(line)}</p>`;
}

function skills(c: BookContext): string {
  const acts = actsOf(c.data, ['skill']);
  return activityTable(acts, false, c.today) + `<p class="${acts.length >= 5 ? '' : 'warnline'}">${esc(`${acts.length} new skills this year (Beef / Goat: 5)`)}</p>`;
}

function ownership(c: BookContext): string {
  if (c.data.units.length === 0) return PICK_ANIMALS;
  const until = ownedUntil(c.data, c.today);
  const rows = c.data.units.map((u: Unit) => {
    const came = acquiredOf(u);
    const days = daysOwned(u, until);
    const min = minProjectDays(u.species, u.purpose);
    const minCell = min ? `${esc(String(min.days))}${days !== null && days >= min.days ? ' ✓' : ''} <small>${esc(min.note)}</small>` : '';
    const cells = [esc(unitName(u)), esc(u.tag), esc(came ? bookDate(came.date, c.today) + (came.born ? ' (Born)' : '') : ''),
      esc(days === null ? '' : String(days)), minCell, esc(u.ownDoc)];
    return `<tr>${cells.map((x) => `<td>${x}</td>`).join('')}</tr>`;
  }).join('');
  const head = ['Animal', 'ID / Tag', 'Acquired', 'Days owned', 'Minimum', 'Proof of ownership'];
  return `<table><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table>` +
    `<p class="muted">${esc(`Days owned up to ${bookDate(until, c.today)}. Minimums from the Idaho 4-H handbook - Your county / Fair may differ.`)}</p>`;
}

function signatures(): string {
  return `<table class="sign"><tbody>${['Member', 'Parent / Guardian', 'Leader / Advisor'].map((who) =>
    `<tr><th>${esc(who)}</th><td></td><th>Date</th><td></td></tr>`).join('')}</tbody></table>`;
}

/** The HTML of one section of the layout, or "" when it has nothing to show. */
export function bookSection(kind: string, c: BookContext): string {
  const ffa = c.layout.id === 'ffa';
  switch (kind) {
    case 'member': return member(c);
    case 'goals': return goals(c);
    case 'story': return story(c);
    case 'learned': return textOrDash(c.notes?.learned);
    case 'qa': return textOrDash(c.notes?.qa);
    case 'inventory': return inventory(c);
    case 'feed': return feed(c);
    case 'health': return health(c);
    case 'growth': return growth(c);
    case 'breeding': return breeding(c);
    case 'money': return money(c);
    case 'profit': return profit(c);
    case 'activities': return ffa ? activityTable(actsOf(c.data, ['project']), false, c.today) : activityTable(actsOf(c.data, ACTIVITY_KINDS), true, c.today);
    case 'leadership': return ffa ? activityTable(actsOf(c.data, ['leadership', 'meeting', 'event', 'other']), true, c.today) : activityTable(actsOf(c.data, ['leadership']), false, c.today);
    case 'service': return activityTable(actsOf(c.data, ['service']), false, c.today);
    case 'awards': return activityTable(actsOf(c.data, ffa ? ['award', 'competition'] : ['award']), true, c.today);
    case 'photos': return bookPhotos(c.pictures);
    case 'degree': return degree(c);
    case 'involvement': return involvement(c);
    case 'lessons': return lessons(c);
    case 'skills': return skills(c);
    case 'oral': return activityTable(actsOf(c.data, ['presentation']), false, c.today);
    case 'ownership': return ownership(c);
    case 'signatures': return signatures();
    default: return '';
  }
}
