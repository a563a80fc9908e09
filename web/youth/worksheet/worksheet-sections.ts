// The parts of the copy-paste worksheet, written out as plain text from a member's records.
import { sentenceCase, speciesLabel, statusLabel, weightSummary } from '../../animals';
import { BOOK_MONEY_CATEGORIES } from '../../business';
import { usDate } from '../../core/dates';
import { breedText, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { BookNotes } from '../../core/state/types/people';
import type { MoneyKind } from '../../core/state/types/money';
import type { Unit } from '../../core/state/unit-types';
import { centsOf } from '../../shared/money/cents';
import { activityLabel } from '../activity-categories';
import type { RecordBookData } from '../book-data';
import { bookDollars, bookWeight, hoursText, yearDate } from '../book-format';
import { FFA_DEGREES, minProjectDays } from '../project-rules';
import {
  acquiredOf, actsOf, daysOwned, feedUnit, hasQaLesson, hoursOf, meatDays, needsQaLesson, ownedUntil, periodBreedings,
  periodHealth, periodTreatments, yearsInProgram,
} from '../record-book/book-queries';
import { goalLines } from '../records-page/goals-tab';
import { NA, type WorksheetProgram, type WorksheetSection } from './worksheet-tips';

const orNA = (text: string | null | undefined): string => (text && text.trim() ? text : NA);
const lines = (list: readonly string[]): string => (list.length ? list.join('\n') : NA);
const SEX: Readonly<Record<string, string>> = { F: 'Female', M: 'Male', W: 'Wether' };

interface Context {
  state: AppState;
  data: RecordBookData;
  notes: BookNotes | null;
  today: string;
}

function activityList(c: Context, categories: readonly string[]): string {
  return lines(actsOf(c.data, categories).map((a) => {
    const animal = a.uid ? c.state.units.get(a.uid) : undefined;
    return `${yearDate(a.date)} - ${hoursText(a.hours)} hr - ${a.text || activityLabel(a.category)}` +
      (a.group ? ` (For ${a.group})` : '') + (animal ? ` [${unitName(animal)}]` : '');
  }));
}

function memberLines(c: Context): string {
  const p = c.data.person;
  const years = yearsInProgram(p, c.data.from);
  const grade = typeof p.grade === 'number' || typeof p.grade === 'string' ? String(p.grade) : '';
  return [
    `Name: ${orNA(p.name)}`, `Club / Chapter: ${orNA(p.club)}`, `County: ${orNA(p.county)}`, `State: ${orNA(p.state)}`,
    `Grade: ${orNA(grade)}`, `Born: ${orNA(p.birth ? yearDate(p.birth) : '')}`, `Years in the program: ${years === null ? NA : years}`,
    `Record period: ${yearDate(c.data.from)} - ${yearDate(c.data.to)}`,
  ].join('\n');
}

function animalBlock(c: Context, u: Unit): string {
  const points = weightSummary(c.state, u.uid).points;
  const first = points[0];
  const last = points[points.length - 1];
  const came = acquiredOf(u);
  const days = daysOwned(u, ownedUntil(c.data, c.today));
  const sex = u.kind === 'group' ? `${u.count} head` : SEX[u.sex] ?? NA;
  const out = [
    `Name: ${orNA(unitName(u))}`, `ID / Tag / Tattoo: ${orNA([u.tag, u.regNo].filter((x) => x).join(', '))}`,
    `Species / Breed: ${speciesLabel(u.species)} - ${orNA(breedText(u))}`, `Sex: ${sex}`, `Born: ${orNA(u.birth ? yearDate(u.birth) : '')}`,
    `Bought / Came to the farm: ${orNA(u.acquired ? yearDate(u.acquired) : '')}`, `Days owned: ${days === null || !came ? NA : days}`,
    `Proof of ownership: ${orNA(u.ownDoc)}`, `Starting weight: ${first ? `${bookWeight(c.state, first.kg)} (${yearDate(first.date)})` : NA}`,
  ];
  if (points.length >= 2 && last) out.push(`Ending weight: ${bookWeight(c.state, last.kg)} (${yearDate(last.date)})`);
  out.push(`Status: ${statusLabel(u.status)}${u.statusDate ? ` ${yearDate(u.statusDate)}` : ''}`);
  return out.join('\n') + '\n';
}

function ownershipLine(c: Context, u: Unit): string {
  const days = daysOwned(u, ownedUntil(c.data, c.today));
  const min = minProjectDays(u.species, u.purpose);
  return `${unitName(u)}: owned ${days === null ? NA : days} days` + (min ? ` (Minimum ${min.days})` : '') + ` - proof: ${orNA(u.ownDoc)}`;
}

function feedLines(c: Context): string {
  const unit = feedUnit(c.state);
  const chosen = new Set(c.data.units.map((u) => u.uid));
  const out: string[] = [];
  for (const f of c.data.feedCost) {
    if (f.amount <= 0) continue;
    out.push(`${unitName(c.state.units.get(f.uid))}: about ${Math.round(f.amount)} ${unit} fed` + (f.cost === null ? '' : ` - about ${bookDollars(f.cost)}`));
  }
  for (const r of c.state.rations.values()) {
    if (!r.active || !r.uids.some((uid) => chosen.has(uid))) continue;
    const feed = c.state.feeds.get(r.fid);
    out.push(`Ration: ${feed?.name || 'feed'} - ${r.perHead} ${feed?.unit || 'lb'} a head a day`);
  }
  for (const row of c.data.money) {
    if (row.kind === 'expense' && row.category === 'feed') out.push(`${yearDate(row.date)} - bought ${row.note || 'feed'} - ${bookDollars(row.amount)}`);
  }
  return lines(out);
}

function healthLines(c: Context): string {
  const out = periodTreatments(c.state, c.data).map(({ t, units }) => {
    const days = meatDays(t);
    return `${yearDate(t.date)} - ${units.map(unitName).join(', ')} - ${t.product}` + (t.dose ? ` ${t.dose}` : '') + (t.route ? ` ${t.route}` : '') +
      (t.reason ? ` - for ${t.reason}` : '') + (days === null ? '' : ` - meat withdrawal ${days} days`) + (t.extraLabel && t.vet ? ` - vet: ${t.vet}` : '');
  });
  for (const { unit, entry } of periodHealth(c.data)) out.push(`${yearDate(entry.date)} - ${unitName(unit)} - ${sentenceCase(entry.kind)}: ${entry.text}`);
  return lines(out);
}

function growthLine(c: Context, u: Unit): string {
  const s = weightSummary(c.state, u.uid);
  const name = unitName(u);
  const p = s.project;
  if (p) {
    return `${name}: Project ${usDate(p.start.date)} to ${usDate(p.end.date)}: started at ${bookWeight(c.state, p.start.kg)}, ended at ${bookWeight(c.state, p.end.kg)}, ` +
      `gained ${bookWeight(c.state, p.gain)} in ${p.days} days = ${bookWeight(c.state, p.adg)} a day (ADG).`;
  }
  if (s.points.length >= 2) return `${name}: Gained ${bookWeight(c.state, s.gain)} in ${s.days} days = ${bookWeight(c.state, s.overall ?? 0)} a day (ADG).`;
  return `${name}: ${NA} (Needs 2 weights.)`;
}

function breedingLines(c: Context): string {
  return lines(periodBreedings(c.state, c.data).map(({ b, dam, birth }) => {
    const sire = b.sire ? c.state.units.get(b.sire) : undefined;
    return `${unitName(dam)} bred ${yearDate(b.date)} to ${sire ? unitName(sire) : 'outside male'} - ${b.outcome}` + (birth ? `: ${birth.alive} born alive, ${birth.dead} dead` : '');
  }));
}

function moneyLines(c: Context, kind: MoneyKind): string {
  const sums = new Map<string, number>(BOOK_MONEY_CATEGORIES[kind].map((cat) => [cat, 0]));
  for (const r of c.data.money) if (r.kind === kind) sums.set(r.category, (sums.get(r.category) ?? 0) + (centsOf(r.amount) ?? 0));
  const estimate = kind === 'expense' ? centsOf(c.data.feedEstimate) ?? 0 : 0;
  if (estimate > 0) sums.set('feed', (sums.get('feed') ?? 0) + estimate);
  const out = [...sums].map(([cat, cents]) => `${sentenceCase(cat)}: ${bookDollars(cents / 100)}` +
    (cat === 'feed' && estimate > 0 ? ' (Includes feed from rations, estimated)' : ''));
  const total = [...sums.values()].reduce((a, b) => a + b, 0);
  out.push(`TOTAL: ${bookDollars(total / 100)}`);
  return out.join('\n');
}

function summaryLines(c: Context): string {
  const hours = Number(hoursText(hoursOf(c.data, 'project')));
  return [
    `Total income: ${bookDollars(c.data.income)}`, `Total expenses: ${bookDollars(c.data.expense)}`, `Profit or loss: ${bookDollars(c.data.net)}`,
    `Project hours: ${hoursText(hours)}`, `Profit per hour: ${hours > 0 ? bookDollars(c.data.net / hours) : NA}`,
  ].join('\n');
}

function degreeLines(c: Context): string {
  const earned = Math.max(0, c.data.net);
  const hours = hoursText(hoursOf(c.data, 'project'));
  const service = hoursText(hoursOf(c.data, 'service'));
  return FFA_DEGREES.map((d) => `${d.name}: earned ${bookDollars(earned)} of ${bookDollars(d.money)}` +
    (d.hours ? ` or ${hours} of ${d.hours} hours` : '') + `; service ${service} of ${d.service} hours`).join('\n');
}

function pictureLines(c: Context): string {
  const out: string[] = [];
  for (const u of c.data.units) {
    const name = unitName(u);
    if (u.photo) out.push(`${name} - main picture`);
    if (u.idPhoto) out.push(`${name} - ID picture`);
    for (const g of u.gallery ?? []) out.push(`${name} - ${g.caption || 'picture'} (${yearDate(g.date)})`);
  }
  return lines(out);
}

function lessonsHint(c: Context): string {
  const n = actsOf(c.data, ['lesson']).length;
  return `${n} logged` + (needsQaLesson(c.data.units) ? ` - Quality Assurance lesson ${hasQaLesson(c.data.acts) ? 'done' : 'still needed'}` : '') + '.';
}

const MONEY_HINT = 'Every line needs a number - $0.00 if you had none.';

/** The 30 parts of the worksheet, in order. */
export function worksheetSections(state: AppState, data: RecordBookData, notes: BookNotes | null, today: string): WorksheetSection[] {
  const c: Context = { state, data, notes, today };
  const units = data.units;
  const goals = goalLines(notes?.goals ?? []);
  const part = (id: string, title: string, prog: WorksheetProgram, text: string, hint?: string): WorksheetSection =>
    ({ id, title, prog, text: orNA(text), ...(hint ? { hint } : {}) });
  return [
    part('member', 'Member information', 'both', memberLines(c)),
    part('goals', 'Project goals', 'both', lines(goals.map((g, i) => `${i + 1}. ${g}`)), 'Extra goals = extra points. Add how you reached each goal.'),
    part('animals', 'Animal information / ID / Inventory', 'both', units.length ? units.map((u) => animalBlock(c, u)).join('\n') : NA),
    part('ownership', 'Ownership (Days owned, proof)', '4-H', lines(units.map((u) => ownershipLine(c, u)))),
    part('log', 'Project activity log (Date - Hours - What you did)', '4-H', activityList(c, ['project', 'other', 'career'])),
    part('sae', 'SAE journal (Date - Hours - What you did)', 'FFA', activityList(c, ['project'])),
    part('lessons', 'Animal science lessons', '4-H', activityList(c, ['lesson']), lessonsHint(c)),
    part('skills', 'New skills learned', '4-H', activityList(c, ['skill'])),
    part('presentation', 'Oral presentation / Demonstration', '4-H', activityList(c, ['presentation'])),
    part('feed', 'Feed record', 'both', feedLines(c)),
    part('health', 'Health / Treatment record', 'both', healthLines(c)),
    part('growth', 'Weights and average daily gain (ADG)', 'both', lines(units.map((u) => growthLine(c, u)))),
    part('breeding', 'Breeding record', 'both', breedingLines(c)),
    part('expenses', 'Expenses', 'both', moneyLines(c, 'expense'), MONEY_HINT),
    part('income', 'Income', 'both', moneyLines(c, 'income'), MONEY_HINT),
    part('summary', 'Financial summary', 'both', summaryLines(c)),
    part('meetings', 'Meetings attended', 'both', activityList(c, ['meeting'])),
    part('leadership', 'Leadership', '4-H', activityList(c, ['leadership'])),
    part('otherffa', 'Other FFA activities (Leadership, events, meetings)', 'FFA', activityList(c, ['leadership', 'event', 'meeting'])),
    part('service', 'Community service (4-H / FFA)', 'both', activityList(c, ['service']), `${hoursText(hoursOf(data, 'service'))} hours.`),
    part('service_out', 'Community service (Outside 4-H)', '4-H', activityList(c, ['service_out'])),
    part('contests', 'Contests, shows and special events', 'both', activityList(c, ['competition', 'event'])),
    part('promotion', '4-H promotion', '4-H', activityList(c, ['promotion'])),
    part('awards', 'Awards and recognition', 'both', activityList(c, ['award'])),
    part('outside', 'Activities outside 4-H / FFA', 'both', activityList(c, ['outside'])),
    part('degree', 'FFA degree progress', 'FFA', degreeLines(c), "Check your state's numbers."),
    part('learned', 'What I learned / How did I do', 'both', notes?.learned ?? ''),
    part('story', 'My story', '4-H', notes?.story ?? ''),
    part('review', 'Annual review', 'FFA', notes?.learned ?? ''),
    part('photos', 'Photos (Captions)', 'both', pictureLines(c)),
  ];
}
