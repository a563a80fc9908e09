// The host's notification service as the alerts use it, or nothing outside the host (a plain browser).
import { callHost, inHost } from '../../core/bridge';

export interface ScheduleAt {
  at: { date: string; repeating: boolean; allowWhileIdle: boolean };
}

export interface NotificationRequest {
  id?: number;
  title: string;
  body: string;
  schedule?: ScheduleAt;
  icon?: string;
}

export interface NotificationService {
  isPermissionGranted(): Promise<boolean>;
  /** "granted" when allowed. */
  requestPermission(): Promise<string>;
  sendNotification(request: NotificationRequest): Promise<void>;
  cancel(ids: number[]): Promise<void>;
}

/** A one-time schedule at an instant, allowed while the phone is idle. */
export function scheduleAt(ms: number): ScheduleAt {
  return { at: { date: new Date(ms).toISOString(), repeating: false, allowWhileIdle: true } };
}

function hostService(): NotificationService {
  return {
    isPermissionGranted: async () => (await callHost('plugin:notification|is_permission_granted')) as unknown === true,
    requestPermission: async () => String(await callHost('plugin:notification|request_permission')),
    sendNotification: async (request) => {
      await callHost('plugin:notification|notify', { options: { ...request } });
    },
    cancel: async (ids) => {
      await callHost('plugin:notification|cancel', { notifications: ids });
    },
  };
}

let loaded: NotificationService | null | undefined;

/** The service, loaded once and kept; null in a plain browser. */
export function loadNotifications(): NotificationService | null {
  if (loaded === undefined) loaded = inHost ? hostService() : null;
  return loaded;
}
