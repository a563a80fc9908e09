// The phone-alert choice of a chore or reminder: the farm's default or up to three lead times.
import { isParentMode } from '../../core/authority/parent-mode';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { appendEvents, appState } from '../../core/store/records';
import { alertRecord } from './alert-choice';
import { ALERT_LEADS, ALERT_LEAD_LABELS, MAX_ALERTS } from './alert-leads';
import { settle } from '../../core/kit/save';

function labelsOf(codes: readonly string[]): string {
  return codes.length === 0 ? 'morning summary only' : codes.map((c) => ALERT_LEAD_LABELS[c] ?? c).join(', ');
}

export function alertsFieldset(key: string, defaults: readonly string[]): string {
  const own = appState.alertSet.get(key);
  const shown = own ?? defaults;
  const boxes = ALERT_LEADS.map((code) =>
    `<label class="chk${own ? '' : ' dim'}"><input type="checkbox" data-lead="${esc(code)}"${shown.includes(code) ? ' checked' : ''}> ` +
    `${esc(ALERT_LEAD_LABELS[code])}</label>`).join('');
  return `<fieldset class="alerts" data-alerts="${esc(key)}"><legend>Phone alerts (Up to 3)</legend>` +
    `<label class="chk"><input type="checkbox" data-lead-default${own ? '' : ' checked'}> Use the default (${esc(labelsOf(defaults))})</label>` +
    `<div class="leads">${boxes}</div></fieldset>`;
}

export function wireAlertsFieldset(root: ParentNode): void {
  for (const set of $$('fieldset.alerts', root)) {
    const useDefault = $<HTMLInputElement>('[data-lead-default]', set);
    const leads = $$<HTMLInputElement>('[data-lead]', set);
    const dim = () => {
      for (const box of leads) box.closest('label')?.classList.toggle('dim', !!useDefault?.checked);
    };
    for (const box of leads) {
      box.addEventListener('change', () => {
        if (box.checked && leads.filter((b) => b.checked).length > MAX_ALERTS) {
          box.checked = false;
          toast('Up to 3 alerts each');
        }
        if (useDefault) useDefault.checked = false;
        dim();
      });
    }
    useDefault?.addEventListener('change', dim);
  }
}

/** The `alert.set` the fieldset under root asks for, or null when nothing changes. */
export function alertEvent(root: ParentNode, key: string): NewRecord | null {
  const set = $(`fieldset.alerts`, root);
  if (!set) return null;
  const useDefault = !!$<HTMLInputElement>('[data-lead-default]', set)?.checked;
  const ticked = $$<HTMLInputElement>('[data-lead]', set).filter((b) => b.checked).map((b) => b.dataset.lead ?? '');
  return alertRecord(appState, key, useDefault, ticked);
}

export function alertsDialog(key: string, title: string, defaults: readonly string[]): void {
  if (!isParentMode()) {
    settle(tell('Parent devices only', 'The farm\'s alerts are set on the PC or a parent phone.'));
    return;
  }
  const box = modal(
    `Alerts - ${title}`,
    alertsFieldset(key, defaults) +
      '<p class="muted">Alerts ring on the phone even when Barnlow is closed; on the PC while it\'s open. The morning summary always lists what\'s due.</p>',
    async (dialog) => {
      const record = alertEvent(dialog, key);
      if (record) await appendEvents(record);
      toast('Alerts saved');
    },
  );
  wireAlertsFieldset(box);
}

/** A reminder's 🔔: the farm's big defaults for critical items and alerts, else its other defaults. */
export function taskAlertsDialog(key: string, title: string, big: boolean): void {
  alertsDialog(key, title, big ? appState.farm.alertDefaults.big : appState.farm.alertDefaults.other);
}
