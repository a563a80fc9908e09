// Draws and wires the Production page and the snapshot pages.
import { isParentMode } from '../../core/authority/parent-mode';
import { addDays, localToday } from '../../core/dates';
import { $ } from '../../core/kit';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { appState } from '../../core/store/records';
import { weekStart } from '../../shared/calendar/seasons-weeks';
import { monthOf, monthRange } from '../../shared/calendar/months';
import { productionMarkup, PRODUCTION_ID } from './production-markup';
import { productionPageState, settlePageState, type ProductionPageState } from './production-state';
import { snapshotData, type SnapshotData } from './snapshot-data';
import { snapshotPageMarkup } from './snapshot-page';
import { readSnapshot } from './snapshot-read';
import { markSnapshotSeen } from './snapshot-seen';

const SNAP_ARG = /^snap-(\d{4}-\d{2})$/;

/** The snapshot page of the month: the stored one (marked seen on this device), or the preview given. */
export function snapshotPage(shell: PageShell, month: string, preview?: SnapshotData): void {
  const today = localToday();
  const stored = appState.snapshots.get(month);
  const data = preview ?? (stored === undefined ? null : readSnapshot(month, stored));
  shell(snapshotPageMarkup(month, data, preview !== undefined, today), 'production');
  if (data && !preview) markSnapshotSeen(month);
  $('#snapPrint', appRoot())?.addEventListener('click', () => window.print());
}

function wire(root: HTMLElement, ps: ProductionPageState, shell: PageShell, today: string): void {
  const redraw = (): void => productionPage(shell);
  const on = (id: string, event: string, fn: (el: HTMLInputElement) => void): void => {
    const el = $<HTMLInputElement>(`#${id}`, root);
    el?.addEventListener(event, () => fn(el));
  };
  on('pWeek', 'click', () => {
    if (ps.view === 'week') return;
    ps.view = 'week';
    ps.week = weekStart(monthOf(today) === ps.month ? today : monthRange(ps.month).from);
    redraw();
  });
  on('pMonth', 'click', () => {
    ps.view = 'month';
    ps.month = monthOf(ps.week);
    redraw();
  });
  on('pPrev', 'click', () => {
    ps.week = addDays(ps.week, -7);
    redraw();
  });
  on('pNext', 'click', () => {
    const next = addDays(ps.week, 7);
    if (next <= weekStart(today)) ps.week = next;
    redraw();
  });
  on('pThis', 'click', () => {
    ps.week = weekStart(today);
    redraw();
  });
  on('pMonthSel', 'change', (el) => {
    ps.month = el.value;
    redraw();
  });
  on('pFlock', 'change', (el) => {
    ps.flock = el.value;
    redraw();
  });
  on('pDoe', 'change', (el) => {
    ps.doe = el.value;
    redraw();
  });
  on('pPrint', 'click', () => window.print());
  on('pPreview', 'click', () => snapshotPage(shell, monthOf(today), snapshotData(appState, monthOf(today), today)));
}

/** "#/production", or "#/production/snap-<month>" for a snapshot. */
export function productionPage(shell: PageShell, arg?: string): void {
  const snap = arg ? SNAP_ARG.exec(arg) : null;
  if (snap) {
    snapshotPage(shell, snap[1]!);
    return;
  }
  const today = localToday();
  const ps = settlePageState(productionPageState, today);
  shell(productionMarkup(appState, ps, today, isParentMode(appState)), 'production');
  const root = $(`#${PRODUCTION_ID}`, appRoot());
  if (root) wire(root, ps, shell, today);
}
