import { isRestricted } from '../authority/device-authority';
import type { EventData, LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { copyData, cutText, isRecord, mergeFields } from '../state/event-data';
import { defaultFeedModes, emptyAlertDefaults, type AlertDefaults, type FeedModes } from '../state/farm-settings';
import type { KindTable } from './kind-table';
import { recordMaker } from '../log/new-record';
import type { FarmSettings } from '../state/farm-settings';

function setFarm(state: AppState, data: EventData, ev: LogEvent): void {
  const farm = state.farm;
  if (isRestricted(state, ev)) {
    if (isRecord(data.feedModes) && data.feedModes.log === true) farm.feedModes = { ...farm.feedModes, log: true };
    return;
  }
  mergeFields(farm, data);
  if ('alertDefaults' in data) {
    farm.alertDefaults = { ...emptyAlertDefaults(), ...(isRecord(data.alertDefaults) ? copyData(data.alertDefaults) : {}) } as AlertDefaults;
  }
  if ('feedModes' in data) {
    farm.feedModes = { ...defaultFeedModes(), ...(isRecord(data.feedModes) ? copyData(data.feedModes) : {}) } as FeedModes;
  }
}

function agreeToTerms(state: AppState, data: EventData, ev: LogEvent): void {
  const v = typeof data.v === 'number' && Number.isFinite(data.v) ? data.v : 0;
  (state.terms ??= []).push({ v, by: cutText(data.by, 80), dev: ev.dev, at: ev.at });
}

/** Farm-wide settings: only the fields given change. */
export const farmSet = recordMaker<Partial<FarmSettings>>('farm.set');
/** This person agreed to the terms of use of version `v`. */
export const termsOk = recordMaker<{ v: number; by: string }>('terms.ok');

/** Reducer cases of the farm settings and the agreements to the terms of use. */
export const farmSettingKinds: KindTable = {
  'farm.set': setFarm,
  'terms.ok': agreeToTerms,
};
