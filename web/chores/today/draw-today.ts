// Draws the Today page from the running farm and wires it.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { cardsAt, drawCard } from '../../core/shell/card-registry';
import { appRoot, pageShell } from '../../core/shell/page-shell';
import { service } from '../../core/shell/service-registry';
import { appendEvents, appState, deviceId } from '../../core/store/records';
import { holdsBoard } from '../../health';
import { feedLowSection } from '../../places';
import { grazingDialogs } from '../../places';
import { problemButton, wireProblemButton } from '../../places';
import { problemList, wireProblemList } from '../../places';
import { currentPerson } from '../../core/kit/notes';
import { reportCardLine } from '../report/report-card-line';
import { myChoresSection } from './my-chores';
import { farmHasContent, reminderSections, section, todayMarkup, wireSectionPages } from './today-page';
import { dueDatesBoard, incubatingBoard, wireBoardPages } from './boards';
import { taskRow } from './task-row';
import type { AppState } from '../../core/state/app-state';
import type { TaskState } from '../../health';
import { homeScreen, layoutChips, wireLayoutChips } from '../home/home-screen';
import { homeLayout, isWide, phoneLayout } from '../home/prefs';
import { wireTaskRows, type TaskRowContext } from './wire-task-rows';
import { dayPlanTop, wireDayPlanTop } from '../done-by/day-plan-top';

/** How reminder rows write, wherever they are drawn. */
export const taskRowContext: TaskRowContext = {
  today: () => localToday(),
  append: appendEvents,
  afterDone: (keys) => grazingDialogs.askMoveOutForTasks(keys),
};

/** The home screen is drawn when the farm has content and this window's layout asks for it. */
export function showsHome(state: AppState): boolean {
  if (!farmHasContent(state)) return false;
  return isWide() ? homeLayout() !== 'list' : phoneLayout() === 'home';
}

function drawHome(state: AppState, today: string): void {
  const sections = reminderSections(state, today);
  const reminders = (label: string, st: TaskState) => {
    const groups = sections.get(st) ?? [];
    return { label, total: groups.length, row: (i: number) => taskRow(state, groups[i]!, today, { alerts: true }) };
  };
  homeScreen({
    tasks: [reminders('Late', 'late'), reminders('Today', 'due')],
    boards: dueDatesBoard(state, today) + incubatingBoard(state, today) + holdsBoard(state, today) +
      section(state, 'This week', sections.get('soon') ?? [], today, true),
    wire: (root) => {
      wireTaskRows(root, taskRowContext);
      wireSectionPages(root, state, today, true, (holder) => wireTaskRows(holder, taskRowContext));
      wireBoardPages(root, state, today);
    },
  }, drawToday);
}

export function drawToday(): void {
  const state = appState;
  const today = localToday();
  if (showsHome(state)) {
    drawHome(state, today);
    return;
  }
  const person = currentPerson();
  const chores = myChoresSection(state, person && state.people.has(person) ? person : null, drawToday);
  const top = dayPlanTop(state, person, today);
  const slots = {
    buttons: `<div class="tbtns">${problemButton()}${service('sendPictureDialog') ? ' <button type="button" class="btn ghost" id="tPicture">📷 Send a picture</button>' : ''}${top.button}</div>${top.bar}`,
    problems: problemList(state, undefined, isParentMode(state), deviceId(), today),
    chores: reportCardLine(state, today) + chores.html + top.occasional,
    lowFeed: feedLowSection(state, today),
    holds: holdsBoard(state, today),
    layout: isWide() ? layoutChips('list', false) : layoutChips('list', true),
    snapshot: cardsAt('home').filter((card) => card.key === 'snapshotNotice').map((card) => drawCard(card, state)).join(''),
  };
  pageShell(todayMarkup(state, today, slots, true), 'today');
  const root = appRoot();
  wireProblemButton(root);
  wireDayPlanTop(root, drawToday);
  wireProblemList(root);
  wireLayoutChips(root, drawToday);
  root.querySelector('#tPicture')?.addEventListener('click', () => service('sendPictureDialog')?.({}, drawToday));
  wireTaskRows(root, taskRowContext);
  wireSectionPages(root, state, today, true, (holder) => wireTaskRows(holder, taskRowContext));
  wireBoardPages(root, state, today);
  chores.wire?.(root);
}
