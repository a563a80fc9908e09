// Draws the Today page from the running farm and wires it.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { cardsAt, drawCard } from '../../core/shell/card-registry';
import { appRoot, pageShell } from '../../core/shell/page-shell';
import { service } from '../../core/shell/service-registry';
import { appendEvents, appState, deviceId } from '../../core/store/records';
import { holdsBoard } from '../../health/withdrawal/displays';
import { feedLowSection } from '../../places/feed/low-section';
import { grazingDialogs } from '../../places/grazing';
import { problemButton, wireProblemButton } from '../../places/problems/problem-button';
import { problemList, wireProblemList } from '../../places/problems/problem-list';
import { currentPerson } from '../../core/kit/notes';
import { reportCardLine } from '../report/report-card-line';
import { myChoresSection } from './my-chores';
import { todayMarkup } from './today-page';
import { wireTaskRows, type TaskRowContext } from './wire-task-rows';
import { dayPlanTop, wireDayPlanTop } from '../done-by/day-plan-top';

/** How reminder rows write, wherever they are drawn. */
export const taskRowContext: TaskRowContext = {
  today: () => localToday(),
  append: appendEvents,
  afterDone: (keys) => grazingDialogs.askMoveOutForTasks(keys),
};

export function drawToday(): void {
  const state = appState;
  const today = localToday();
  const person = currentPerson();
  const chores = myChoresSection(state, person && state.people.has(person) ? person : null, drawToday);
  const top = dayPlanTop(state, person, today);
  const slots = {
    buttons: `<div class="tbtns">${problemButton()}${top.button}</div>${top.bar}`,
    problems: problemList(state, undefined, isParentMode(state), deviceId(), today),
    chores: reportCardLine(state, today) + chores.html + top.occasional,
    lowFeed: feedLowSection(state, today),
    holds: holdsBoard(state, today),
    snapshot: cardsAt('home').filter((card) => card.key === 'snapshotNotice').map((card) => drawCard(card, state)).join(''),
  };
  pageShell(todayMarkup(state, today, slots, service('taskAlertsDialog') !== undefined), 'today');
  const root = appRoot();
  wireProblemButton(root);
  wireDayPlanTop(root, drawToday);
  wireProblemList(root);
  wireTaskRows(root, taskRowContext);
  chores.wire?.(root);
}
