# Prints what a mail reader sees of a stored message, as JSON: the decoded
# headers, the text body and each attachment (file name, bytes in base64),
# read by python's own email package.
#   mail_summary.py MESSAGE.eml
import base64
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)

summary = {"headers": {}, "body": None, "bodyCharset": None, "attachments": []}
for name in set(message.keys()):
    summary["headers"][name.lower()] = [str(v) for v in message.get_all(name)]
for part in message.walk():
    if part.is_multipart():
        continue
    if part.get_content_disposition() == "attachment":
        summary["attachments"].append({
            "filename": part.get_filename(),
            "data": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
        })
    elif part.get_content_type() == "text/plain" and summary["body"] is None:
        summary["body"] = part.get_content()
        summary["bodyCharset"] = part.get_content_charset()
print(json.dumps(summary))
