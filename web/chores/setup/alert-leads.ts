// How long before a chore or reminder its phone alerts ring, as codes and words.

export const ALERT_LEADS = ['10d', '7d', '3d', '1d', '12h', '1h'] as const;

export const ALERT_LEAD_LABELS: Readonly<Record<string, string>> = {
  '10d': '10 days before', '7d': '1 week before', '3d': '3 days before', '1d': 'the day before', '12h': '12 hours before',
  '1h': '1 hour before',
};

export const MAX_ALERTS = 3;
