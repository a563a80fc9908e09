// The controls of the 4-H / FFA page.
import { moneyForm } from '../../business';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { wireFields } from '../../core/kit/date-fields';
import { saveNow } from '../../core/kit/save';
import { notesSet } from '../../core/records/people/youth-records';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { newId } from '../../core/store/records';
import { wireRecordBookTab } from '../record-book/wire-book-tab';
import { recordsState, type RecordsTab } from '../records-state';
import { dropGoalsDraft, goalsDraft, goalsYear, setGoalsYear, wordCount } from './goals-tab';
import { shownMember } from './members';
import { projectForm } from './project-form';
import { projectsForLooseAnimals } from './projects-card';

function wireProjects(root: HTMLElement, state: AppState, member: Person, redraw: () => void): void {
  $('#ypNew', root)?.addEventListener('click', () => projectForm(state, member, null, newId));
  for (const row of $$<HTMLElement>('[data-prj]', root)) {
    row.addEventListener('click', () => {
      const project = state.projects.get(row.dataset.prj ?? '');
      if (project) projectForm(state, member, project, newId);
    });
  }
  $('#ypMake', root)?.addEventListener('click', async () => {
    const records = projectsForLooseAnimals(state, member, localToday().slice(0, 4), newId);
    const n = records.length;
    if (await saveNow(records, { toast: `${n} project${n === 1 ? '' : 's'} made - Tap one to rename it` })) redraw();
  });
}

function wireActivities(root: HTMLElement, state: AppState, member: Person): void {
  const open = service('activityForm');
  $('#yaNew', root)?.addEventListener('click', () => open?.(member.pid, null));
  for (const row of $$<HTMLElement>('tr[data-aid]', root)) {
    row.addEventListener('click', () => {
      const entry = state.activities.get(row.dataset.aid ?? '');
      if (entry) open?.(member.pid, entry);
    });
  }
}

function wireMoney(root: HTMLElement, member: Person): void {
  $('#ymNew', root)?.addEventListener('click', () => moneyForm({ pid: member.pid, lockPid: true }));
  for (const row of $$<HTMLElement>('tr[data-mid]', root)) {
    row.addEventListener('click', () => moneyForm({ mid: row.dataset.mid ?? '', lockPid: true }));
  }
}

function wireGoals(root: HTMLElement, member: Person, redraw: () => void): void {
  const year = goalsYear(localToday());
  const draft = goalsDraft(member.pid, year);
  const fields = { goals: '#ygGoals', story: '#ygStory', learned: '#ygLearned', qa: '#ygQa' } as const;
  for (const [field, selector] of Object.entries(fields) as [keyof typeof fields, string][]) {
    const box = $<HTMLTextAreaElement>(selector, root);
    box?.addEventListener('input', () => {
      draft[field] = box.value;
      if (field === 'story') {
        const count = $('#ygWords', root);
        if (count) count.textContent = `(${wordCount(box.value)} words)`;
      }
    });
  }
  $<HTMLSelectElement>('#ygYear', root)?.addEventListener('change', (e) => {
    setGoalsYear((e.target as HTMLSelectElement).value);
    redraw();
  });
  $('#ygSave', root)?.addEventListener('click', async () => {
    const text = (selector: string): string => $<HTMLTextAreaElement>(selector, root)?.value ?? '';
    const goals = text('#ygGoals').split('\n').map((g) => g.trim()).filter((g) => g !== '');
    const saved = await saveNow([notesSet({ pid: member.pid, year, goals, story: text('#ygStory'), learned: text('#ygLearned'), qa: text('#ygQa') })], { toast: 'Saved' });
    if (!saved) return;
    dropGoalsDraft(member.pid, year);
    setGoalsYear('');
    redraw();
  });
}

export function wireYouthPage(root: HTMLElement, state: AppState, redraw: () => void): void {
  wireFields(root);
  for (const chip of $$<HTMLElement>('[data-ypid]', root)) {
    chip.addEventListener('click', () => {
      recordsState.pid = chip.dataset.ypid ?? '';
      recordsState.uids = [];
      recordsState.prj = '';
      redraw();
    });
  }
  for (const chip of $$<HTMLElement>('[data-ytab]', root)) {
    chip.addEventListener('click', () => {
      recordsState.tab = (chip.dataset.ytab ?? 'projects') as RecordsTab;
      redraw();
    });
  }
  const member = shownMember(state);
  if (!member) return;
  wireProjects(root, state, member, redraw);
  wireActivities(root, state, member);
  wireMoney(root, member);
  wireGoals(root, member, redraw);
  wireRecordBookTab(root, state, member, redraw);
}
